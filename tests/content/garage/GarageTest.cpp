// The garage played headless: the car drives along the loop road under a scripted gas pedal, and
// the roof gun fired with Fire1 knocks hits onto the range sign.
#include "content/garage/Garage.h"
#include "content/garage/GarageLayout.h"
#include "content/garage/GarageSwitch.h"
#include "content/garage/RangeSign.h"
#include "content/garage/RangeTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "packages/character/CharacterInput.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleCamera.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using Garage = eng::test::EngineTest;

// The car is moved by the axis value alone, so pedal, wheels and chase camera all have to work
// together for these checks to hold.
TEST_F(Garage, AScriptedDriveTakesTheCarAlongTheRoad) {
    RegisterGarage();
    eng::SceneManager::LoadScene("garage");
    Tick(2);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "garage");
    auto* car = eng::GameObject::Find("GarageCar")->GetComponent<vehicle::CarController>();
    ASSERT_NE(car, nullptr);
    auto* follow = eng::GameObject::Find("Main Camera")->GetComponent<vehicle::VehicleCamera>();
    EXPECT_EQ(follow->target(), &car->transform());
    RunFor(1.0);  // settle on the springs
    const eng::Vec3 start = car->transform().position();

    eng::Input::SetAxisOverride("Vertical", 1.0f);  // the player holds "up"
    RunFor(4.0);
    const eng::Vec3 now = car->transform().position();
    // Thirty metres in four seconds needs an average of 7.5 m/s from a standing start, so a car
    // that merely creeps fails.
    EXPECT_GT(now.z - start.z, 30.0f) << "down the right straight";
    EXPECT_NEAR(now.x, garage::kStraightX, garage::kRoadWidth * 0.5f) << "still on the road";
    EXPECT_GT(now.y, 0.2f) << "on its wheels, not through the ground";
    // The y of a unit up vector is the cosine of the tilt: 0.95 allows about 18 degrees, and a car
    // on its roof gives -1 and fails.
    EXPECT_LT(std::fabs(car->transform().up().y - 1.0f), 0.05f) << "upright";
    EXPECT_GT(follow->targetSpeed(), 40.0f);
    for (const vehicle::CarWheel& w : car->wheels()) {
        ASSERT_TRUE(w.model);
        // A distance is never negative, so this accepts 0 to 0.6 between mesh and collider; a mesh
        // left behind at the start fails.
        EXPECT_NEAR(eng::Distance(w.model->position(), w.collider->transform().position()), 0.3f, 0.3f)
            << "the wheel mesh rides on its suspension";
        // Rolling turns the mesh about this axis and leaves the dot product alone. The absolute
        // value accepts a mesh mounted facing either way.
        EXPECT_GT(std::fabs(glm::dot(w.model->right(), car->transform().right())), 0.95f) << "axle across the car";
    }
}

TEST_F(Garage, FiringAtTheRangeCountsHitsOnTheSign) {
    RegisterGarage();
    eng::SceneManager::LoadScene("garage");
    Tick(2);
    eng::GameObject* car = eng::GameObject::Find("GarageCar");
    // Park the car 40 m in front of the middle target, facing it.
    car->transform().SetPosition({garage::kStraightX, 0.8f, garage::kRangeZ - 40.0f});
    // Only the position was changed, so the aim rests on the heading the scene gave the car; the
    // second lets it settle before the gun fires.
    RunFor(1.0);
    eng::Input::PressKey("left ctrl");  // Fire1
    RunFor(1.0);
    eng::Input::ReleaseKey("left ctrl");
    // Rounds still in the air when the key comes up get time to land before the hits are read.
    RunFor(0.5);
    auto* sign = eng::GameObject::Find("RangeSign")->GetComponent<garage::RangeSign>();
    // Rounds the division up: with health 100 and damage 30, 129 / 30 gives 4, since three hits
    // would leave 10 health.
    const int toFell = (garage::kTargetHealth + garage::kGunDamage - 1) / garage::kGunDamage;
    EXPECT_EQ(sign->hits(), toFell) << "eight rounds a second at the middle target; it falls, and rounds fly past";
    int down = 0;
    for (auto* t : eng::FindObjectsOfType<garage::RangeTarget>()) down += t->isDown() ? 1 : 0;
    EXPECT_EQ(down, 1);
    EXPECT_EQ(eng::GameObject::Find("GarageHud/Hits")->GetComponent<eng::Text>()->text,
              "Range hits: " + std::to_string(sign->hits()));
}

TEST_F(Garage, TheSwitchKeyHandsTheControlsBetweenCarAndRobot) {
    RegisterGarage();
    eng::SceneManager::LoadScene("garage");
    Tick(2);
    auto* hand = eng::GameObject::Find("Main Camera")->GetComponent<garage::GarageSwitch>();
    auto* car = eng::GameObject::Find("GarageCar")->GetComponent<vehicle::CarController>();
    ASSERT_TRUE(hand->robotInput) << "the playground's robot is in the garage";
    const struct {
        bool driving;
    } steps[] = {{false}, {true}};
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(hand->robotInput->enabled());
    // The car starts with the controls, so the first press must give them to the robot and the
    // second must give them back.
    for (const auto& s : steps) {
        eng::Input::PressKey("t");
        Tick();
        // The key has to be seen up for a frame, so that the second step's press counts as a new
        // one.
        eng::Input::ReleaseKey("t");
        Tick();
        SCOPED_TRACE(s.driving);
        EXPECT_EQ(car->canControl, s.driving);
        EXPECT_EQ(hand->robotInput->enabled(), !s.driving);
        EXPECT_EQ(hand->robotCamera->enabled(), !s.driving);
        EXPECT_EQ(hand->carCamera->enabled(), s.driving);
        EXPECT_EQ(eng::GameObject::Find("VehicleControls") != nullptr, s.driving) << "the driving controls go with the car";
    }
}

}  // namespace
}  // namespace content
