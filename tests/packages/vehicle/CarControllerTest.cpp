// The car as a player feels it: gas moves it forward through the gears, the brake stops it,
// holding the brake at rest backs it up; torque added by game code makes it faster and comes off
// exactly; presets switched at run time change how it drives.
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "VehicleTestScene.h"
#include "support/EngineFixture.h"

namespace vehicle::test {
namespace {

using Cars = eng::test::EngineTest;

TEST_F(Cars, GasDrivesForwardBrakeStopsAndHoldingTheBrakeAtRestReverses) {
    Ground();
    CarController& car = Car("Car", {0, 0.8f, 0});
    RunFor(1.0);  // settle on the springs
    const eng::Vec3 start = car.transform().position();

    eng::Input::SetAxisOverride("Vertical", 1.0f);
    RunFor(4.0);
    EXPECT_GT(car.transform().position().z - start.z, 25.0f) << "gas drives it along its forward axis";
    EXPECT_LT(std::fabs(car.transform().position().x - start.x), 1.0f) << "straight ahead";
    EXPECT_GT(car.speed(), 50.0f);
    EXPECT_GT(car.gear(), 1) << "the box shifts up by itself";
    EXPECT_FLOAT_EQ(car.currentSpeed, car.speed());

    eng::Input::SetAxisOverride("Vertical", -1.0f);
    float lowest = car.speed();
    for (int i = 0; i < 240 && car.forwardVelocity() > 0.3f; ++i) {
        Tick();
        lowest = std::min(lowest, car.speed());
    }
    EXPECT_LT(lowest, 2.0f) << "the brake brings it to rest within four seconds";

    RunFor(2.5);  // still holding the brake
    EXPECT_TRUE(car.isReversing());
    EXPECT_EQ(car.gear(), -1);
    EXPECT_LT(car.forwardVelocity(), -1.0f) << "backing up";

    eng::Input::SetAxisOverride("Vertical", 1.0f);
    RunFor(2.0);
    EXPECT_FALSE(car.isReversing()) << "gas at rest goes forward again";
    EXPECT_GT(car.forwardVelocity(), 1.0f);
}

TEST_F(Cars, AddedTorqueMakesTheCarFasterAndComesOffExactly) {
    Ground();
    CarController& plain = Car("Plain", {-20, 0.8f, 0});
    CarController& boosted = Car("Boosted", {20, 0.8f, 0});
    const float torque = boosted.engineTorque, brake = boosted.brakeTorque;
    boosted.engineTorque += 5000.0f;
    boosted.brakeTorque += 8000.0f;
    RunFor(1.0);
    plain.SetInput(1, 0, 0);
    boosted.SetInput(1, 0, 0);
    RunFor(2.5);
    EXPECT_GT(boosted.speed(), plain.speed() * 1.3f) << "5000 N·m more pulls clearly harder";
    boosted.engineTorque -= 5000.0f;
    boosted.brakeTorque -= 8000.0f;
    EXPECT_FLOAT_EQ(boosted.engineTorque, torque);
    EXPECT_FLOAT_EQ(boosted.brakeTorque, brake);
}

TEST_F(Cars, APresetChosenAtRunTimeChangesMassGripAndPull) {
    Ground();
    CarController& car = Car("Car", {0, 0.8f, 0}, 0);
    RunFor(1.0);
    for (int i = 0; i < kHandlingPresetCount; ++i) {
        SCOPED_TRACE(GetHandlingPreset(i).name);
        car.SetHandlingPreset(i);
        EXPECT_EQ(car.handlingPreset(), i);
        EXPECT_FLOAT_EQ(car.rigidbody()->mass(), GetHandlingPreset(i).mass);
        EXPECT_FLOAT_EQ(car.engineTorque, GetHandlingPreset(i).engineTorque);
        EXPECT_FLOAT_EQ(car.wheels()[0].collider->friction, GetHandlingPreset(i).grip);
    }

    // The same two seconds of gas from rest, as the arcade preset and as the heavy one.
    auto sprint = [&](int preset) {
        car.SetHandlingPreset(preset);
        car.transform().SetPosition({0, 0.8f, 0});
        car.rigidbody()->SetVelocity(eng::Vector3::zero);
        car.SetInput(0, 1, 0);
        RunFor(0.5);
        car.SetInput(1, 0, 0);
        RunFor(2.0);
        return car.speed();
    };
    const float arcade = sprint(4), heavy = sprint(5);
    EXPECT_GT(arcade, heavy + 10.0f) << "the heavy preset pulls its weight far more slowly";
}

TEST_F(Cars, EveryWheelLeadsBackToItsCar) {
    Ground();
    CarController& a = Car("A", {0, 0.8f, 0});
    CarController& b = Car("B", {10, 0.8f, 0});
    Tick();
    for (CarController* car : {&a, &b})
        for (const CarWheel& w : car->wheels()) EXPECT_EQ(CarController::OfWheel(*w.collider), car);
}

// A trigger on the road hears the car's wheels and finds the car and its tag through them.
struct WheelGate final : eng::Behaviour {
    std::vector<std::string> tags;
    void OnTriggerEnter(eng::Collider& other) override {
        if (auto* wheel = dynamic_cast<eng::WheelCollider*>(&other))
            if (CarController* car = CarController::OfWheel(*wheel)) tags.push_back(car->gameObject().tag);
    }
};

TEST_F(Cars, ATriggerOnTheRoadHearsEachWheelAndFindsItsCar) {
    Ground();
    CarController& car = Car("Car", {0, 0.8f, 0});
    car.gameObject().tag = "Player";
    eng::GameObject& gate = eng::GameObject::Create("Gate");
    gate.transform().SetPosition({0, 0.5f, 20});
    auto& box = gate.AddComponent<eng::BoxCollider>();
    box.SetSize({8, 1, 2});
    box.SetTrigger(true);
    auto& log = gate.AddComponent<WheelGate>();
    RunFor(0.5);
    car.SetInput(1, 0, 0);
    RunFor(4.0);
    EXPECT_EQ(log.tags, std::vector<std::string>(4, "Player")) << "four wheels roll through, each once";
}

}  // namespace
}  // namespace vehicle::test
