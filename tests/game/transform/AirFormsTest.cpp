// The air forms: where each switch puts the bodies and effects, that the new form is set only
// when the effect ends, the robot's height after the spaceship, the sky and far clip put back,
// ground-only objects and traffic gone in every air form and back on the ground, the modes that
// keep the player in the air, and the flight controls' eight inputs.
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/FlyingEnemy.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "game/transform/CameraLockHandler.h"
#include "game/transform/CustomControllerDrone.h"
#include "game/transform/DroneParts.h"
#include "game/transform/FallCamHandler.h"
#include "packages/character/FollowCamera.h"

namespace game::test {
namespace {

// Drives TransformHandler through its changes of form and checks where bodies, canvases, the
// ground world and the current state end up. Helicopter and spaceship switches take two steps: the
// call places the bodies and starts an effect, then a message named after the switch, sent through
// Complete, finishes it. The flying car and bus change within a single call. The last three tests
// leave the switches and feed input or let a body fall, to check the flight controls, the camera
// lock and the end of a fall. Input overrides and gravity are global, so those tests put them back
// themselves.
class AirFormsTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // The level is loaded before any wiring, since the featured bus below comes from its Bus
        // list, which must hold at least five entries.
        mm = &LoadLevel(0, 0);
        th = TransformHandler::instance;
        // Effects start inactive, so an active one means a switch started it. The animation
        // handler on each is there to take the completion message.
        auto effect = [](const char* name) -> eng::Ref<eng::GameObject> {
            eng::GameObject& fx = MakeObject(name, nullptr, false);
            fx.AddComponent<TransformAnimationHandler>();
            return fx;
        };
        th->robotToHeli = effect("robotToHeli");
        th->HeliToRobot = effect("HeliToRobot");
        th->robotToSpaceship = effect("robotToSpaceship");
        th->spaceShipToRobot = effect("spaceShipToRobot");
        th->heliCopter = MakeObject("Heli", nullptr, false);
        th->spaceShip = MakeObject("Ship", nullptr, false);
        th->flyingCar = MakeObject("FlyingCar", nullptr, false);
        th->flyingBus = MakeObject("FlyingBus", nullptr, false);
        th->featuredBus = mm->Bus[4];
        // Loops over the addresses of the handler's own fields, so each assignment fills the field
        // itself and every form gets a separate camera.
        for (auto* cam : {&th->heliCam, &th->spaceShipCam, &th->FlyingCamera, &th->flyingBusCamera})
            *cam = MakeObject("AirCam", nullptr, false);
        th->heliCanvas = MakeObject("HeliCanvas", nullptr, false);
        th->spaceShipCanvas = MakeObject("ShipCanvas", nullptr, false);
        th->FlyingCarCanvas = MakeObject("FlyingCarCanvas", nullptr, false);
        th->flyingBusCanvas = MakeObject("FlyingBusCanvas", nullptr, false);
        th->spaceshipControls = MakeObject("ShipControls", &th->spaceShipCanvas->transform(), false);
        // Both way-back buttons start active inside hidden canvases. A mode without a way back
        // must therefore switch the button itself off, which activeSelf can show whatever the
        // canvas does.
        th->heliToRobotBtn = MakeObject("HeliToRobot", &th->heliCanvas->transform());
        th->spaceShipToRobotBtn = MakeObject("ShipToRobot", &th->spaceShipCanvas->transform());
        for (int i = 0; i < 2; ++i) th->ObjectsToHideOnPlane.push_back(MakeObject("GroundOnly"));
        th->AiCreateScript = MakeObject("Traffic").AddComponent<CreateAI>();
        // Traffic starts on, matching the ground-only objects, so GroundWorld(true) holds before
        // the first switch.
        th->AiCreateScript->SetTraffic(true);
        // An off-centre spot and a yaw of 90 make it visible when a switch fails to copy position
        // or heading.
        robot().transform().SetPositionAndRotation({10, 0, 5}, eng::QuatFromEuler({0, 90, 0}));
    }
    eng::GameObject& robot() { return *th->Robot; }
    // Finishes a switch the way its effect would, by sending the named message to it. ASSERT_TRUE
    // leaves only this helper: if the effect is not playing, a failure is recorded and no message
    // is sent, but the calling test carries on.
    void Complete(const eng::Ref<eng::GameObject>& effect, const char* event) {
        ASSERT_TRUE(effect && effect->activeSelf()) << event << ": the effect should be playing";
        effect->SendMessage(event);
    }
    /// Ground-only objects and the traffic are all there (true) or all gone (false).
    ::testing::AssertionResult GroundWorld(bool there) {
        // Stops at the first object in the wrong state and names it, which tells a partial switch
        // from one that did nothing.
        for (auto& go : th->ObjectsToHideOnPlane)
            if (go->activeSelf() != there) return ::testing::AssertionFailure() << go->name << " is " << (there ? "gone" : "there");
        // Humans and vehicles have separate flags and both must agree with the ground objects; one
        // left behind counts as a failure.
        if (th->AiCreateScript->createHumans != there || th->AiCreateScript->createVehicles != there)
            return ::testing::AssertionFailure() << "traffic " << (there ? "off" : "on");
        return ::testing::AssertionSuccess();
    }

    // Borrowed from the loaded level and set again in SetUp for each test.
    MainManager* mm = nullptr;
    TransformHandler* th = nullptr;
};

// Compares by distance, so the three axes share one tolerance of a thousandth, and prints the
// actual position on failure.
void ExpectNear(const eng::Vec3& a, const eng::Vec3& b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST_F(AirFormsTest, TheHelicopterRisesTwentyAboveTheRobotAndIsTheFormOnlyWhenItsEffectEnds) {
    FlyingEnemy& flyer = MakeObject("Dragon").AddComponent<FlyingEnemy>();
    // Held as a Ref because the dragon is destroyed before the test ends; the Ref then tests
    // false, where a plain reference would dangle.
    eng::Ref<eng::GameObject> flyerObj = flyer.gameObject();
    th->TransformToHeliCopter();
    ExpectNear(th->heliCopter->transform().position(), {10, 20, 5}, "20 above the robot");
    EXPECT_NEAR(th->heliCopter->transform().eulerAngles().y, 90, 0.01);
    ExpectNear(th->robotToHeli->transform().position(), {10, 0, 5}, "effect at the robot");
    EXPECT_EQ(th->currentState, playerstate::robot) << "still the robot while the effect plays";
    EXPECT_FALSE(robot().activeSelf());
    EXPECT_FALSE(Shown(th->robotCanvas));
    EXPECT_TRUE(GroundWorld(true)) << "the city stays until the helicopter is up";

    // The message is what moves the state to heli, shows the helicopter with its camera and
    // canvas, and clears the ground world.
    Complete(th->robotToHeli, "CompleteRobotToHeli");
    EXPECT_EQ(th->currentState, playerstate::heli);
    EXPECT_TRUE(Shown(th->heliCopter));
    EXPECT_TRUE(Shown(th->heliCam));
    EXPECT_TRUE(Shown(th->heliCanvas));
    EXPECT_TRUE(Shown(th->heliToRobotBtn)) << "outside the helicopter mode the way back stays";
    EXPECT_TRUE(GroundWorld(false));

    // The helicopter is moved first, so the robot can only match by taking its present position.
    // Height 75 is kept as it is, unlike the spaceship's fixed 30.
    th->heliCopter->transform().SetPositionAndRotation({-30, 75, 12}, eng::QuatFromEuler({0, 200, 0}));
    th->HelicopterToRobot();
    EXPECT_EQ(th->currentState, playerstate::heli) << "still the helicopter while the effect plays";
    ExpectNear(robot().transform().position(), {-30, 75, 12}, "robot where the helicopter flies");
    ExpectNear(th->HeliToRobot->transform().position(), {-30, 75, 12}, "effect there too");
    EXPECT_FALSE(Shown(th->heliCopter));
    EXPECT_FALSE(Shown(th->heliCanvas));
    // On the way back the ground world stays away until the effect ends, whereas leaving the
    // spaceship brings it back at once.
    EXPECT_TRUE(GroundWorld(false));

    Complete(th->HeliToRobot, "CompleteHeliToRobot");
    EXPECT_EQ(th->currentState, playerstate::robot);
    EXPECT_TRUE(robot().activeSelf());
    EXPECT_TRUE(Shown(th->robotCanvas));
    EXPECT_TRUE(GroundWorld(true));
    // Gives the removal of the flying enemy one frame to take effect before the Ref is tested.
    Tick();
    EXPECT_FALSE(flyerObj) << "flying enemies go when the helicopter lands";
}

TEST_F(AirFormsTest, FromAnyAltitudeTheSpaceshipLeavesTheRobotAtThirtyUnderTheDaySky) {
    eng::MaterialPtr day = eng::Material::Create(eng::Color::White(), "Day");
    eng::MaterialPtr galaxy = eng::Material::Create(eng::Color::Black(), "Galaxy");
    th->defaultSkybox = day;
    th->cameraFar = 900.0f;
    eng::GameObject& camObj = MakeObject("MainCam");
    // The handler is given no reference to this camera; the tag marks it as the main one, whose
    // far clip has to be put back.
    camObj.tag = "MainCamera";
    eng::Camera& main = camObj.AddComponent<eng::Camera>();
    int fallsStarted = 0;
    th->onSpaceShipLeft = [&] { ++fallsStarted; };
    // One altitude lies below 30 and two above. All must leave the robot at y 30, which shows that
    // the height is set outright, while x and z follow the ship.
    for (float altitude : {500.0f, 10.0f, 1200.0f}) {
        // The previous pass left the robot at the ship's last place, so it is put back before the
        // next switch.
        robot().transform().SetPositionAndRotation({10, 0, 5}, eng::QuatFromEuler({0, 90, 0}));
        th->TransformToSpaceShip();
        EXPECT_EQ(th->currentState, playerstate::spaceShip) << "the spaceship is the form at once";
        ExpectNear(th->spaceShip->transform().position(), {10, 0, 5}, "ship where the robot stood");
        EXPECT_TRUE(GroundWorld(true)) << "the city stays until the ship is there";
        Complete(th->robotToSpaceship, "CompleteAeroplaneFromRobot");
        EXPECT_TRUE(Shown(th->spaceShip));
        EXPECT_TRUE(Shown(th->spaceshipControls));
        EXPECT_TRUE(Shown(th->spaceShipCanvas));
        EXPECT_TRUE(GroundWorld(false));

        th->spaceShip->transform().SetPosition({40, altitude, -20});
        // Sky and far clip are given space values in between, so finding the day sky and 900
        // afterwards proves that they were restored rather than left untouched.
        eng::RenderSettings::skybox = galaxy;
        main.farClipPlane = 6000.0f;
        th->TransformToRobot();
        ExpectNear(robot().transform().position(), {40, 30, -20}, "robot at 30 over the ship");
        EXPECT_EQ(th->currentState, playerstate::robot);
        EXPECT_EQ(eng::RenderSettings::skybox, day) << "altitude " << altitude;
        EXPECT_TRUE(GroundWorld(true)) << "the city is back as the robot leaves the ship";
        EXPECT_FALSE(Shown(th->spaceshipControls));
        EXPECT_FALSE(Shown(th->spaceShipCanvas));
        EXPECT_FALSE(robot().activeSelf()) << "the robot waits for its effect";
        // The state, sky and ground world have already changed by now; the robot itself appears
        // only with this message.
        Complete(th->spaceShipToRobot, "CompleteRobotFromAeroplane");
        EXPECT_TRUE(robot().activeSelf());
        EXPECT_FLOAT_EQ(main.farClipPlane, 900.0f) << "altitude " << altitude;
    }
    // One call for each of the three departures.
    EXPECT_EQ(fallsStarted, 3);
}

TEST_F(AirFormsTest, TheModesThatPlayInTheAirOfferNoWayBack) {
    struct Case {
        int mode;
        bool heliBack, shipBack;
    };
    // Mode 1 takes away the ship's way back, mode 8 the helicopter's, and mode 0 keeps both.
    for (Case c : {Case{0, true, true}, Case{1, true, false}, Case{8, false, true}}) {
        MainMenuManager::modeIndex = c.mode;
        // Both buttons are shown again for each case, because an earlier mode may have hidden one.
        // Without this, mode 8 would find the ship's button still hidden by mode 1.
        Show(th->heliToRobotBtn, true);
        Show(th->spaceShipToRobotBtn, true);
        th->TransformToHeliCopter();
        Complete(th->robotToHeli, "CompleteRobotToHeli");
        EXPECT_EQ(th->heliToRobotBtn->activeSelf(), c.heliBack) << "mode " << c.mode;
        // The return is called directly, so the round trip also completes in a mode that hides the
        // button, and the next switch starts from the robot.
        th->HelicopterToRobot();
        Complete(th->HeliToRobot, "CompleteHeliToRobot");
        th->TransformToSpaceShip();
        Complete(th->robotToSpaceship, "CompleteAeroplaneFromRobot");
        EXPECT_EQ(th->spaceShipToRobotBtn->activeSelf(), c.shipBack) << "mode " << c.mode;
        th->TransformToRobot();
        Complete(th->spaceShipToRobot, "CompleteRobotFromAeroplane");
    }
}

TEST_F(AirFormsTest, TheSpaceshipModeStartsInTheShipWhereItsEffectStands) {
    MainMenuManager::modeIndex = 1;
    // Placed away from the robot, which stands at (10, 0, 5), so the check below can tell which of
    // the two the ship was put at. It must be set before InitializeGame reads it.
    th->robotToSpaceship->transform().SetPosition({-5, 1, 7});
    th->InitializeGame();
    EXPECT_EQ(th->currentState, playerstate::spaceShip);
    ExpectNear(th->spaceShip->transform().position(), {-5, 1, 7}, "the ship at the effect");
    EXPECT_TRUE(Shown(th->spaceShipCanvas));
    EXPECT_FALSE(th->spaceShipToRobotBtn->activeSelf());
    // Here the ground world is gone before the effect ends; in a switch made during play it stays
    // until the completion message.
    EXPECT_TRUE(GroundWorld(false));
    Complete(th->robotToSpaceship, "CompleteAeroplaneFromRobot");
    EXPECT_TRUE(Shown(th->spaceShip));
    // Completing the effect must not bring back the button that the start of the mode has hidden.
    EXPECT_FALSE(th->spaceShipToRobotBtn->activeSelf());
}

TEST_F(AirFormsTest, TheFlyingCarAndBusLiftTwentyAndLandWhereTheyFly) {
    // Holds the two bodies, the canvas and the up and down switches as member pointers, so car and
    // bus run through the same checks.
    struct Case {
        eng::GameObject* ground;
        eng::GameObject* flyer;
        eng::GameObject* canvas;
        void (TransformHandler::*up)();
        void (TransformHandler::*down)();
        playerstate air, back;
    };
    const Case cases[] = {
        {th->Car.get(), th->flyingCar.get(), th->FlyingCarCanvas.get(), &TransformHandler::TransformToFlyingCar,
         &TransformHandler::TransformFromFlyingCarToCar, playerstate::flyingcar, playerstate::car},
        {th->featuredBus.get(), th->flyingBus.get(), th->flyingBusCanvas.get(), &TransformHandler::TransformToFlyingBus,
         &TransformHandler::TransformFromFlyingBusToBus, playerstate::flyingBus, playerstate::bus},
    };
    for (const Case& c : cases) {
        c.ground->SetActive(true);
        c.ground->transform().SetPositionAndRotation({3, 1, 4}, eng::QuatFromEuler({0, 45, 0}));
        (th->*c.up)();
        // No completion message is sent here: state, bodies and canvas must all have changed when
        // the call returns.
        EXPECT_EQ(th->currentState, c.air);
        // The ground body stands at height 1, so 20 above it is 21; x and z are unchanged.
        ExpectNear(c.flyer->transform().position(), {3, 21, 4}, "20 above");
        EXPECT_NEAR(c.flyer->transform().eulerAngles().y, 45, 0.01);
        EXPECT_TRUE(c.flyer->activeSelf());
        EXPECT_TRUE(c.canvas->activeSelf());
        EXPECT_FALSE(c.ground->activeSelf());
        EXPECT_FALSE(Shown(th->robotCanvas));
        EXPECT_TRUE(GroundWorld(false));

        c.flyer->transform().SetPositionAndRotation({50, 33, -8}, eng::QuatFromEuler({0, 10, 0}));
        (th->*c.down)();
        EXPECT_EQ(th->currentState, c.back);
        // Landing puts the ground body exactly where the flyer was, height 33 included; the lift
        // of 20 is not taken off again.
        ExpectNear(c.ground->transform().position(), {50, 33, -8}, "no drop offset");
        EXPECT_TRUE(c.ground->activeSelf());
        EXPECT_FALSE(c.flyer->activeSelf());
        EXPECT_FALSE(c.canvas->activeSelf());
        // Car and bus share this canvas, so both cases expect it after landing.
        EXPECT_TRUE(Shown(th->carCanvas));
        EXPECT_TRUE(GroundWorld(true));
    }
}

TEST_F(AirFormsTest, TheFlightControlsFeedTheEightInputs) {
    eng::GameObject& body = MakeObject("Drone");
    body.AddComponent<eng::BoxCollider>();
    // Without gravity the body does not fall while the inputs are being read.
    body.AddComponent<eng::Rigidbody>().SetUseGravity(false);
    auto& flight = body.AddComponent<DroneMovement>();
    body.AddComponent<CustomControllerDrone>();
    // Lets the new components run a first frame before any input is set.
    Tick();
    // Five input axes followed by the eight values expected from them, in the order in which the
    // arrays below are filled.
    struct Case {
        float vertical, horizontal, mouseX, space, t;
        float fwd, back, left, right, up, down, turnL, turnR;
    };
    // The rows run in order on one body, so each also checks that the row before it was cleared:
    // the sideways row must find backward at 0 again after the full pull back. Outputs are
    // magnitudes, so -0.25 sideways becomes 0.25 to the left.
    const Case cases[] = {
        {0.8f, 0, 0, 0, 0, 0.8f, 0, 0, 0, 0, 0, 0, 0},
        {-1.0f, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, 0, 0},  // forward then fully back: forward drops to 0
        {0, 0.5f, 0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0},
        {0, -0.25f, 0, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0},
        {0, 0, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.6f},   // a swipe turns at 0.3 of its value
        {0, 0, -1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0.3f, 0},
        {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0},         // climb and sink held together: both
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // a centred stick clears both of each pair
    };
    for (const Case& c : cases) {
        // All five axes are overridden in every row, zeros included, so no value carries over from
        // the previous one.
        eng::Input::SetAxisOverride("Vertical", c.vertical);
        eng::Input::SetAxisOverride("Horizontal", c.horizontal);
        eng::Input::SetAxisOverride("Mouse X", c.mouseX);
        eng::Input::SetAxisOverride("Space", c.space);
        eng::Input::SetAxisOverride("T", c.t);
        Tick();
        // Must keep the same order as want, since the two are compared by index and the failure
        // message gives only that index.
        const float got[] = {flight.forward, flight.backward, flight.leftward, flight.rightward,
                             flight.upward,  flight.downward, flight.rotateLeft, flight.rotateRight};
        const float want[] = {c.fwd, c.back, c.left, c.right, c.up, c.down, c.turnL, c.turnR};
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "input " << i << " for V " << c.vertical << " H " << c.horizontal << " X " << c.mouseX;
    }
    eng::Input::ClearOverrides();
}

TEST_F(AirFormsTest, TheRobotCameraIsFreeWhileDraggedAndLocksAfterTwoSecondsOfMoving) {
    auto& follow = character::FollowCamera::Create("RobotCam", &robot().transform());
    auto& lock = robot().AddComponent<CameraLockHandler>();
    lock.gameCamera = follow;
    // Starts locked, so the unlocked state after the drag is a real change.
    follow.lockRotation = true;
    Tick();

    eng::Input::SetAxisOverride("Mouse X", 0.5f);
    Tick();
    EXPECT_FALSE(follow.lockRotation) << "dragging frees the camera";
    EXPECT_FLOAT_EQ(follow.rotationSmoothing, 20.0f);

    eng::Input::SetAxisOverride("Mouse X", 0.0f);
    eng::Input::SetAxisOverride("Vertical", 1.0f);
    // Moving for 1.5 s is not yet enough to lock; the drag that follows throws this time away.
    RunFor(1.5);
    eng::Input::SetAxisOverride("Mouse X", 0.3f);  // a drag cancels every timer so far
    Tick();
    eng::Input::SetAxisOverride("Mouse X", 0.0f);
    // Movement has now lasted 2.5 s in all, but only 1.0 s since the drag, so the camera must
    // still be free. The further 1.2 s make it 2.2 and pass the limit.
    RunFor(1.0);
    EXPECT_FALSE(follow.lockRotation) << "2 s had not passed since the last drag";
    RunFor(1.2);
    EXPECT_TRUE(follow.lockRotation) << "two seconds of moving without dragging lock it";
    EXPECT_FLOAT_EQ(follow.rotationSmoothing, 2.0f);

    // Dragging while moving diagonally leaves the robot's heading alone; the camera is still free.
    const eng::Quat heading = robot().transform().rotation();
    // Turns the camera well away from the robot's yaw of 90, so a robot that turned to follow the
    // view would show it. Vertical is still held at 1, which makes the movement diagonal once
    // Horizontal is set.
    follow.SetYawPitch(170.0f, 0.0f);
    eng::Input::SetAxisOverride("Horizontal", 1.0f);
    eng::Input::SetAxisOverride("Mouse X", 0.4f);
    Tick();
    EXPECT_FALSE(follow.lockRotation);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation; a result of 1 means the heading is unchanged.
    EXPECT_NEAR(std::abs(glm::dot(robot().transform().rotation(), heading)), 1.0f, 1e-4f);
    eng::Input::ClearOverrides();
}

TEST_F(AirFormsTest, TheFallEndsOnTheGroundOrABuildingAndNowhereElse) {
    // The untagged floor is the counter-example: the body lands on it in the same way, but nothing
    // may change.
    for (const char* tag : {"Ground", "Building", "Untagged"}) {
        eng::GameObject& floor = MakeObject("Floor");
        floor.tag = tag;
        // With a thickness of 1 this puts the floor's top at height 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<eng::BoxCollider>().SetSize({50, 1, 50});
        eng::GameObject& faller = MakeObject("Faller");
        faller.transform().SetPosition({0, 3, 0});
        faller.AddComponent<eng::BoxCollider>();
        faller.AddComponent<eng::Rigidbody>();
        auto& fall = faller.AddComponent<FallCamHandler>();
        auto& lock = faller.AddComponent<CameraLockHandler>();
        // Switched off first, so finding it enabled afterwards shows that the landing did it.
        lock.SetEnabled(false);
        fall.lockHandler = lock;
        fall.fallCam = MakeObject("FallCam");
        eng::GameObject& camRig = MakeObject("RobotCamRig");
        // The camera sits on a child of the rig, while the handler is given only the rig, so the
        // landing has to reach down to it to set the mask.
        eng::Camera& robotView = MakeObject("View", &camRig.transform()).AddComponent<eng::Camera>();
        robotView.cullingMask = 0;
        fall.thirdPersonCam = camRig;
        fall.mask = 0x0F0Fu;
        th->isInAir = true;
        // A value that differs from the -9.8 expected after landing, so the reset can be seen.
        // Even at this pull the drop of less than 3 takes about 1.2 s and fits into the 2 s run.
        eng::Physics::SetGravity({0, -4, 0});
        RunFor(2.0);
        // The tag is wrapped in a std::string because comparing two char pointers would compare
        // addresses and not text.
        const bool ends = std::string(tag) != "Untagged";
        EXPECT_EQ(th->isInAir, !ends) << tag;
        EXPECT_EQ(fall.fallCam->activeSelf(), !ends) << tag;
        EXPECT_EQ(lock.enabled(), ends) << tag;
        EXPECT_EQ(robotView.cullingMask, ends ? 0x0F0Fu : 0u) << tag;
        EXPECT_FLOAT_EQ(eng::Physics::gravity().y, ends ? -9.8f : -4.0f) << tag;
        eng::Destroy(floor);
        eng::Destroy(faller);
        // Gravity is global and differs after each outcome, so it is set back here for the next
        // pass and for later tests.
        eng::Physics::SetGravity({0, -9.81f, 0});
        th->isInAir = false;
        // Lets the destroyed floor and body go before the next pair is built in the same place.
        Tick();
    }
}

}  // namespace
}  // namespace game::test
