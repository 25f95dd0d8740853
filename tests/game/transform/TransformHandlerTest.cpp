// Form switches on the ground: where bodies and effects are placed, what shows while the effect
// plays and after its completion event, and who is retargeted to the new body.
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/render/Camera.h"
#include "game/enemies/AIContoller.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "packages/character/AIMelee.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game::test {
namespace {

// Loads a level and gives the robot and the car known, different headings, so a test can tell
// which body a pose was copied from. The switches run in two steps: a TransformTo call places
// everything and starts an effect, and the effect's completion message shows the new body. Tests
// send that message themselves through Complete.
class TransformHandlerTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        mm = &LoadLevel(0, 0);
        // Taken after LoadLevel, so that it is the handler of the level just loaded.
        th = TransformHandler::instance;
        mm->mainAudioSource = eng::GameObject::Create("Music").AddComponent<eng::AudioSource>();
        // Three separate clips let the tests tell by the clip pointer alone which form's music is
        // set.
        mm->robotClip = eng::ClipSynth::Tone("robot", 220, 0.5f);
        mm->carClip = eng::ClipSynth::Tone("car", 330, 0.5f);
        mm->busClip = eng::ClipSynth::Tone("bus", 440, 0.5f);
        robot().transform().SetPositionAndRotation({10, 0, 5}, eng::QuatFromEuler({0, 90, 0}));
        car().transform().SetRotation(eng::QuatFromEuler({0, 30, 0}));
    }
    eng::GameObject& robot() { return *th->Robot; }
    eng::GameObject& car() { return *th->Car; }
    /// The effect's last animation event, as its clip would send it.
    void Complete(const eng::Ref<eng::GameObject>& effect, const char* event) {
        // A fatal assertion in a helper leaves only the helper: the test that called Complete goes
        // on, but the message is not sent to an effect that is not playing.
        ASSERT_TRUE(effect && effect->activeSelf()) << event << ": the effect should be playing";
        effect->SendMessage(event);
    }
    static float Yaw(const eng::GameObject& go) { return go.transform().eulerAngles().y; }

    MainManager* mm = nullptr;
    TransformHandler* th = nullptr;
};

// Compares the length of the difference, not each axis, so the whole offset must stay within a
// thousandth of a unit.
void ExpectNear(const eng::Vec3& a, const eng::Vec3& b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// Goes robot, car, robot, car. The lift of 3 applies only on the way to the car: from height 0 the
// car lands at 3, the robot comes back exactly at the car's height of 1, and the next car stands
// at 4.
TEST_F(TransformHandlerTest, RobotToCarAndBackPlacesBodiesAndEffectsWhereTheyStood) {
    th->TransformToCar();
    EXPECT_EQ(th->currentState, playerstate::car);
    ExpectNear(car().transform().position(), {10, 3, 5}, "car lifted 3 above the robot");
    EXPECT_NEAR(Yaw(car()), 30, 0.01) << "the car keeps its heading";
    ExpectNear(th->robotToCar->transform().position(), {10, 0, 5}, "effect at the robot");
    // The effect turns to 90 like the robot, while the car keeps 30; if either heading were copied
    // to the other body, one of these two checks would fail.
    EXPECT_NEAR(Yaw(*th->robotToCar), 90, 0.01) << "the effect takes the robot's heading";
    EXPECT_FALSE(robot().activeSelf());
    EXPECT_FALSE(car().activeSelf()) << "no body while the effect plays";
    EXPECT_FALSE(Shown(th->CameraObj));
    EXPECT_FALSE(Shown(th->robotCanvas));

    Complete(th->robotToCar, "CompleteRobotToCar");
    EXPECT_FALSE(th->robotToCar->activeSelf());
    EXPECT_TRUE(car().activeSelf());
    EXPECT_TRUE(Shown(th->carCanvas));
    EXPECT_TRUE(Shown(th->CameraObj));
    EXPECT_TRUE(th->brakeSound->activeSelf());
    EXPECT_EQ(mm->mainAudioSource->clip, mm->carClip);

    // Stands for a drive: the new place and heading differ from all earlier ones, so the way back
    // must read the car's current pose and not the one stored at the switch.
    car().transform().SetPositionAndRotation({-20, 1, 40}, eng::QuatFromEuler({0, 200, 0}));
    th->TransformToRobot();
    EXPECT_EQ(th->currentState, playerstate::robot);
    ExpectNear(robot().transform().position(), {-20, 1, 40}, "robot where the car was");
    ExpectNear(th->carToRobot->transform().position(), {-20, 1, 40}, "effect at the robot");
    EXPECT_NEAR(Yaw(*th->carToRobot), 200, 0.01) << "the effect takes the car's heading";
    EXPECT_TRUE(Shown(th->robotCanvas)) << "robot controls come back at once";
    EXPECT_FALSE(robot().activeSelf()) << "the robot waits for the effect";
    EXPECT_FALSE(th->brakeSound->activeSelf());
    EXPECT_EQ(mm->mainAudioSource->clip, mm->robotClip);
    Complete(th->carToRobot, "CompleteCarToRobot");
    EXPECT_TRUE(robot().activeSelf());
    EXPECT_TRUE(Shown(th->CameraObj));

    th->TransformToCar();
    ExpectNear(car().transform().position(), {-20, 4, 40}, "next car 3 above the robot");
    EXPECT_NEAR(Yaw(car()), 200, 0.01) << "with the car's old heading";
}

// The index counts from zero, so the fifth character is 4. Index 3 is the neighbour that would
// catch a comparison that is off by one. Each button shows only in its own form, so the bus switch
// must also take the flying car button away again.
TEST_F(TransformHandlerTest, OnlyTheFifthCharacterSeesTheFlyingButtons) {
    struct Case {
        int character;
        bool flyingCarInCar, flyingBusInBus;
    };
    for (Case c : {Case{0, false, false}, Case{3, false, false}, Case{4, true, true}}) {
        PlayerSelection::selectedPlayerIndex = c.character;
        // The effects are never completed here: the buttons have to be right as soon as the switch
        // is called.
        th->TransformToCar();
        EXPECT_EQ(th->FlyingCarTransformBtn->activeSelf(), c.flyingCarInCar) << c.character;
        EXPECT_FALSE(th->flyingBusTransformBtn->activeSelf()) << c.character;
        th->TransformToBus();
        EXPECT_FALSE(th->FlyingCarTransformBtn->activeSelf()) << c.character;
        EXPECT_EQ(th->flyingBusTransformBtn->activeSelf(), c.flyingBusInBus) << c.character;
    }
}

// Covers the bus, which follows other rules than the car: the effect towards the bus takes the
// bus's heading, not the robot's, and the effect back to the robot is moved but not turned.
TEST_F(TransformHandlerTest, TheCharactersBusKeepsItsHeadingAndBusToRobotKeepsTheEffectsOwn) {
    PlayerSelection::selectedPlayerIndex = 2;
    // The bus is picked from the array by the selected character, so index 2 must be the one that
    // is moved and shown while the other four stay hidden.
    eng::GameObject& bus = *mm->Bus[2];
    bus.transform().SetRotation(eng::QuatFromEuler({0, 45, 0}));
    // A heading that neither the bus (45, later 10) nor the robot (90) has, so an effect left
    // alone can be told from one that copied a body.
    th->busToRobot->transform().SetRotation(eng::QuatFromEuler({0, 120, 0}));
    th->TransformToBus();
    EXPECT_EQ(th->currentState, playerstate::bus);
    ExpectNear(bus.transform().position(), {10, 3, 5}, "bus 3 above the robot");
    EXPECT_NEAR(Yaw(*th->robotToBus), 45, 0.01) << "the effect takes the bus's heading";
    Complete(th->robotToBus, "CompleteRobotToBus");
    EXPECT_TRUE(bus.activeSelf());
    for (int other : {0, 1, 3, 4}) EXPECT_FALSE(mm->Bus[other]->activeSelf()) << "bus " << other;
    EXPECT_EQ(mm->mainAudioSource->clip, mm->busClip);

    bus.transform().SetPositionAndRotation({3, 0, 3}, eng::QuatFromEuler({0, 10, 0}));
    th->TransformToRobot();
    ExpectNear(th->busToRobot->transform().position(), {3, 0, 3}, "effect at the bus");
    EXPECT_NEAR(Yaw(*th->busToRobot), 120, 0.01) << "its rotation is left as it was";
    Complete(th->busToRobot, "CompleteBusToRobot");
    EXPECT_TRUE(robot().activeSelf());
    EXPECT_FALSE(bus.activeSelf());
}

// Asks for the form the player already has. Neither effect may start and the body stays visible,
// yet the music is still set to the robot's clip.
TEST_F(TransformHandlerTest, TheRobotButtonAsARobotPlaysNoEffect) {
    th->TransformToRobot();
    EXPECT_FALSE(th->carToRobot->activeSelf());
    EXPECT_FALSE(th->busToRobot->activeSelf());
    EXPECT_FALSE(Shown(th->CameraObj)) << "the gameplay camera object is hidden all the same";
    EXPECT_TRUE(robot().activeSelf());
    EXPECT_EQ(th->currentState, playerstate::robot);
    EXPECT_EQ(mm->mainAudioSource->clip, mm->robotClip);
}

TEST_F(TransformHandlerTest, ACompletedSwitchRetargetsEveryFighterAndTheTraffic) {
    auto& traffic = eng::GameObject::Create("Traffic").AddComponent<AIContoller>();
    std::vector<character::AIMelee*> fighters;
    for (int i = 0; i < 3; ++i) fighters.push_back(&eng::GameObject::Create("Fighter").AddComponent<character::AIMelee>());
    // An inactive fighter must be retargeted as well, so the search for fighters has to include
    // objects that are switched off.
    fighters[2]->gameObject().SetActive(false);
    th->TransformToCar();
    EXPECT_NE(traffic.player.get(), &car().transform()) << "retargeting waits for the effect's end";
    Complete(th->robotToCar, "CompleteRobotToCar");
    EXPECT_EQ(traffic.player.get(), &car().transform());
    for (auto* f : fighters) EXPECT_EQ(f->currentTarget(), &car().transform());
    th->TransformToRobot();
    Complete(th->carToRobot, "CompleteCarToRobot");
    EXPECT_EQ(traffic.player.get(), &robot().transform());
    for (auto* f : fighters) EXPECT_EQ(f->currentTarget(), &robot().transform());
}

TEST_F(TransformHandlerTest, TheGlassVanishesInTheDriversSeat) {
    // The alpha of 0.5 is neither of the values expected below, so both 0 and 0.9 must really be
    // written by the view change, and the blue of 0.4 shows whether the tint survives.
    th->glassMat = eng::Material::Create(eng::Color{0.2f, 0.3f, 0.4f, 0.5f});
    eng::GameObject& camObj = eng::GameObject::Create("VehicleCam");
    camObj.AddComponent<eng::Camera>();
    th->vehicleCam = camObj.AddComponent<vehicle::VehicleCamera>();
    th->Start();  // hooks the camera's view update (content wires it before the first frame)
    th->vehicleCam->SetTarget(&car().transform());
    struct Case {
        vehicle::CameraView view;
        float alpha;
    };
    // First person comes first, so the chase row also proves that the glass comes back after
    // having vanished.
    for (Case c : {Case{vehicle::CameraView::FirstPerson, 0.0f}, Case{vehicle::CameraView::Chase, 0.9f},
                   Case{vehicle::CameraView::Wheel, 0.9f}}) {
        th->vehicleCam->SetView(c.view);
        Tick();
        EXPECT_FLOAT_EQ(th->glassMat->color.a, c.alpha) << static_cast<int>(c.view);
        EXPECT_FLOAT_EQ(th->glassMat->color.b, 0.4f) << "the tint stays";
    }
    // The loop above ends in the wheel view, so finding the chase view after this switch means
    // that the completion set it.
    th->TransformToCar();
    Complete(th->robotToCar, "CompleteRobotToCar");
    EXPECT_EQ(th->vehicleCam->target(), &car().transform());
    EXPECT_EQ(th->vehicleCam->view(), vehicle::CameraView::Chase) << "every switch puts the camera behind the car";
}

}  // namespace
}  // namespace game::test
