// The driving extras on their own: the layout cycle and the sensitivity that outlives a level,
// the nitro boost's torques, gauge and field of view, the skid's speed thresholds, the flying
// car's wings and the reset of a stuck body.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/audio/AudioSource.h"
#include "game/transform/AeroPlaneResetCustom.h"
#include "game/transform/BrakeSoundHandler.h"
#include "game/transform/FlyingCarWingsRotationCustom.h"
#include "game/transform/NitroCustom.h"
#include "game/transform/SensitivityHandler.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleSettings.h"
#include "packages/vehicle/VehicleTestScene.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using game::NitroCustom;
using game::SensitivityHandler;
using vehicle::MobileInputMode;
using vehicle::VehicleSettings;

// Each test builds a small scene in code, calls one component directly and reads the effect from
// the objects it acts on: controls, car, camera, sound or transform. What a call does at once is
// checked straight after it; what belongs to a frame or physics update needs Tick or RunFor first.
// The nitro tests share a derived fixture holding a car, a camera and touch controls. The layout
// counter, the sensitivity, the boost flag and the vehicle settings live outside the scene's
// objects, so tests that expect starting values need them reset beforehand.
class DrivingExtras : public eng::test::GameTest {};

// --- Layouts and sensitivity ---

struct Controls {
    vehicle::MobileControls* drive;
    SensitivityHandler* settings;
};

// The handler gets the very rects that belong to the package's controls, so a layout change it
// makes can be read back through `drive`. A rect left unset here would not be covered by the
// layout tests.
Controls MakeControls() {
    vehicle::MobileControls& drive = vehicle::MobileControls::Create("CarCanvas");
    auto& settings = eng::GameObject::Create("Manager").AddComponent<SensitivityHandler>();
    auto rect = [](const auto& ref) { return ref->gameObject().template GetComponent<eng::RectTransform>(); };
    settings.raceBtnRect = rect(drive.gas);
    settings.brakeBtnRect = rect(drive.brake);
    settings.leftTurnRect = rect(drive.steerLeft);
    settings.rightTurnRect = rect(drive.steerRight);
    settings.steeringWheelRect = rect(drive.steeringWheel);
    return {&drive, &settings};
}

// One point describes a control's place only if its two anchors coincide, so that is checked
// first. A stretched control fails the test here, and the lower anchor is still returned so the
// caller can go on.
eng::Vec2 PinOf(const auto& control) {
    const auto* r = control->gameObject().template GetComponent<eng::RectTransform>();
    EXPECT_EQ(r->anchorMin.x, r->anchorMax.x);
    EXPECT_EQ(r->anchorMin.y, r->anchorMax.y);
    return r->anchorMin;
}

// The counter moves before the layout is applied: the first press from 0 applies layout 1, and the
// fourth wraps round to 0.
TEST_F(DrivingExtras, TheLayoutButtonCyclesWheelRightButtonsLeftWheelLeftButtonsRight) {
    auto [drive, s] = MakeControls();
    const eng::Vec2 wheelAtStart = PinOf(drive->steeringWheel);
    const eng::Vec2 leftAtStart = PinOf(drive->steerLeft);
    struct Step {
        int counter;
        MobileInputMode mode;
        eng::Vec2 gas, brake;
    };
    // Odd counters use the wheel and even ones the buttons. The pedals change side on every second
    // press: right for 0 and 1, left for 2 and 3.
    const Step steps[] = {
        {1, MobileInputMode::SteeringWheel, s->raceBtn_Anchor_Right, s->brakeBtn_Anchor_Right},
        {2, MobileInputMode::Buttons, s->raceBtn_Anchor_Left, s->brakeBtn_Anchor_Left},
        {3, MobileInputMode::SteeringWheel, s->raceBtn_Anchor_Left, s->brakeBtn_Anchor_Left},
        {0, MobileInputMode::Buttons, s->raceBtn_Anchor_Right, s->brakeBtn_Anchor_Right},
    };
    // The steps share one handler and must run in this order, because each press starts from the
    // counter and positions the previous one left.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.counter);
        s->OnChangeControlsLayout();
        EXPECT_EQ(SensitivityHandler::controlCounter, step.counter);
        EXPECT_EQ(VehicleSettings::Instance().mobileInputMode, step.mode);
        EXPECT_EQ(PinOf(drive->gas).x, step.gas.x);
        EXPECT_EQ(PinOf(drive->brake).x, step.brake.x);
        // The steering goes to the side opposite the pedals. The comparison with the starting
        // place of the steer buttons holds at this step alone, since the next press moves them.
        if (step.counter == 1) {
            EXPECT_EQ(PinOf(drive->steeringWheel).x, s->sw_Anchors_Left.x);
            EXPECT_EQ(PinOf(drive->steerLeft).x, leftAtStart.x) << "a wheel layout leaves the steer buttons where they are";
        }
        if (step.counter == 2) {
            EXPECT_EQ(PinOf(drive->steerLeft).x, s->leftTurn_Anchor_Right.x);
            EXPECT_EQ(PinOf(drive->steerRight).x, s->rightTurn_Anchor_Right.x);
        }
        if (step.counter == 3) EXPECT_EQ(PinOf(drive->steeringWheel).x, s->sw_Anchors_Right.x);
    }
    (void)wheelAtStart;
    // The package shows what the mode needs: the wheel now, the steer buttons kept but hidden.
    s->OnChangeControlsLayout();
    // The fifth press leads from 0 back to 1, a wheel layout. Pressing changes the mode, but the
    // controls are shown or hidden in the package's own update, so a tick must come before the
    // checks.
    Tick();
    EXPECT_TRUE(drive->steeringWheel->gameObject().activeSelf());
    EXPECT_FALSE(drive->steerLeft->gameObject().activeSelf());
    EXPECT_TRUE(drive->gas->gameObject().activeSelf());
}

// These two calls bypass the cycle. The counter stays at 0, so the next layout press would still
// apply layout 1, whichever mode was picked here.
TEST_F(DrivingExtras, DirectModeButtonsSwitchTheModeWithoutMovingAnything) {
    auto [drive, s] = MakeControls();
    const eng::Vec2 gas = PinOf(drive->gas);
    s->Steer();
    EXPECT_EQ(VehicleSettings::Instance().mobileInputMode, MobileInputMode::SteeringWheel);
    s->OnButtonsControl();
    EXPECT_EQ(VehicleSettings::Instance().mobileInputMode, MobileInputMode::Buttons);
    EXPECT_EQ(PinOf(drive->gas).x, gas.x);
    EXPECT_EQ(SensitivityHandler::controlCounter, 0);
}

TEST_F(DrivingExtras, SensitivityChosenInOneLevelTurnsTheRobotInTheNext) {
    auto makeLevel = [] {
        eng::GameObject& robot = eng::GameObject::Create("Robot");
        auto& controller = robot.AddComponent<character::ThirdPersonController>();
        eng::Canvas& canvas = eng::CreateCanvas("Panel", 20);
        // The slider starts at 1, a value the handler does not use as its own start, so reading 2
        // or 3.5 later shows that the handler wrote to it.
        eng::Slider& slider = eng::CreateSlider("Sensitivity", canvas.transform(), {600, 40}, 0.5f, 5.0f, 1.0f);
        auto& s = eng::GameObject::Create("Manager").AddComponent<SensitivityHandler>();
        // Both references must be set before the first Tick, which is when the handler passes the
        // kept sensitivity to the robot and the slider.
        s.player = controller;
        s.SenSlider = slider;
        return std::tuple{&controller, &slider, &s};
    };
    auto [robot, slider, settings] = makeLevel();
    Tick();
    EXPECT_FLOAT_EQ(robot->freeRotationSpeed, 2.0f) << "a fresh run starts at 2";
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    // No tick follows: moving the slider reaches the robot at once through the handler.
    slider->SetValue(3.5f);
    EXPECT_FLOAT_EQ(robot->freeRotationSpeed, 3.5f);
    // The kept value is checked as well as the robot's, because a NaN stored there would be
    // carried into the next level.
    settings->HandleSensitivity(std::nanf(""));
    EXPECT_FLOAT_EQ(robot->freeRotationSpeed, 3.5f) << "a value that is not a number is refused";
    EXPECT_FLOAT_EQ(SensitivityHandler::rotationVal, 3.5f);

    // The next level gets a new robot, slider and handler, with the slider at 1 again, so 3.5 can
    // come only from the value kept between levels.
    Restart();
    auto [nextRobot, nextSlider, nextSettings] = makeLevel();
    Tick();
    EXPECT_FLOAT_EQ(nextRobot->freeRotationSpeed, 3.5f);
    EXPECT_FLOAT_EQ(nextSlider->value(), 3.5f);
    (void)nextSettings;
}

// --- Nitro ---

class Nitro : public DrivingExtras {
protected:
    // The boost's targets are all wired before the first Tick. The gauge image must be of the
    // filled type, since its fill amount is the stock of nitro.
    void SetUp() override {
        DrivingExtras::SetUp();
        vehicle::test::Ground();
        car = &vehicle::test::Car("Car", {0, 0.6f, 0});
        eng::GameObject& rig = eng::GameObject::Create("VehicleCamera");
        cam = &rig.AddComponent<vehicle::VehicleCamera>();
        cam->SetTarget(*car);
        drive = &vehicle::MobileControls::Create("CarCanvas");
        nitro = &drive->gameObject().AddComponent<NitroCustom>();
        nitro->gas = drive->gas;
        nitro->chaseCamera = *cam;
        nitro->nitroKey.button.clear();
        eng::Image& gauge = eng::CreateImage("Gauge", drive->transform());
        gauge.type = eng::ImageType::Filled;
        nitro->nosFiller = gauge;
        full = &eng::GameObject::Create("Full", drive->transform());
        empty = &eng::GameObject::Create("Empty", drive->transform());
        // The empty button, the notice and the flames start hidden, so finding one of them shown
        // later proves that the boost code switched it.
        empty->SetActive(false);
        notice = &eng::GameObject::Create("Notice", drive->transform());
        notice->SetActive(false);
        flames = &eng::GameObject::Create("Flames");
        flames->SetActive(false);
        nitro->nitroBtnFull = *full;
        nitro->nitroBtnEmpty = *empty;
        nitro->nitroNotificationPanel = *notice;
        nitro->nitrousParticles.push_back(*flames);
        Tick();
        // These are the torques without a boost. They are read after the tick, once the car has
        // been set up, and every later check is made against them.
        engine0 = car->engineTorque;
        brake0 = car->brakeTorque;
    }

    vehicle::CarController* car = nullptr;
    vehicle::VehicleCamera* cam = nullptr;
    vehicle::MobileControls* drive = nullptr;
    NitroCustom* nitro = nullptr;
    eng::GameObject *full = nullptr, *empty = nullptr, *notice = nullptr, *flames = nullptr;
    float engine0 = 0, brake0 = 0;
};

TEST_F(Nitro, ABoostAddsTorqueHoldsTheGasWidensTheViewAndLightsTheFlamesUntilReleased) {
    nitro->onButtonDown();
    EXPECT_TRUE(NitroCustom::isNitro);
    EXPECT_FLOAT_EQ(car->engineTorque, engine0 + 5000.0f);
    EXPECT_FLOAT_EQ(car->brakeTorque, brake0 + 8000.0f);
    EXPECT_TRUE(drive->gas->isHeld());
    EXPECT_FLOAT_EQ(cam->chaseFovMin, 80.0f);
    EXPECT_FLOAT_EQ(cam->chaseFovMax, 100.0f);
    EXPECT_TRUE(flames->activeSelf());
    nitro->onButtonDown();  // a second finger changes nothing
    // Adding the torque twice would give 10000 extra here, and the single release below would then
    // leave 5000 of it on the car.
    EXPECT_FLOAT_EQ(car->engineTorque, engine0 + 5000.0f);

    nitro->onButtonUp();
    EXPECT_FALSE(NitroCustom::isNitro);
    EXPECT_FLOAT_EQ(car->engineTorque, engine0);
    EXPECT_FLOAT_EQ(car->brakeTorque, brake0);
    EXPECT_FALSE(drive->gas->isHeld());
    // The release narrows the view again, from 80 and 100 back to 50 and 60.
    EXPECT_FLOAT_EQ(cam->chaseFovMin, 50.0f);
    EXPECT_FLOAT_EQ(cam->chaseFovMax, 60.0f);
    EXPECT_FALSE(flames->activeSelf());
    // Taking the torque off without asking whether a boost is running would leave the engine 5000
    // below its normal value.
    nitro->onButtonUp();
    EXPECT_FLOAT_EQ(car->engineTorque, engine0) << "a release with no boost takes nothing off";
}

TEST_F(Nitro, AFullGaugeBurnsTwentyFiveSecondsAndEndsOnce) {
    nitro->onButtonDown();
    // The two runs bracket the end of the gauge. At 25 seconds for a full one it loses 4 % a
    // second, so about 2 % is left after 24.5 seconds and nothing after 25.5.
    RunFor(24.5);
    EXPECT_TRUE(nitro->isUsingNitro) << "gauge " << nitro->stock();
    RunFor(1.0);
    EXPECT_FALSE(nitro->isUsingNitro);
    // The comparison is exact, so the stock has to stop at zero and not slip slightly below it on
    // the last step.
    EXPECT_EQ(nitro->stock(), 0.0f);
    EXPECT_FALSE(full->activeSelf());
    EXPECT_TRUE(empty->activeSelf());
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FLOAT_EQ(car->engineTorque, engine0);
    // This is a finger still down when the gauge ran out: the boost has already ended itself, and
    // the release arrives afterwards.
    nitro->onButtonUp();
    EXPECT_FLOAT_EQ(car->engineTorque, engine0) << "the late release takes nothing off again";
    EXPECT_FLOAT_EQ(car->brakeTorque, brake0);
    nitro->onButtonDown();
    EXPECT_FALSE(nitro->isUsingNitro) << "an empty gauge does not boost";
    EXPECT_FLOAT_EQ(car->engineTorque, engine0);
}

TEST_F(Nitro, LeavingTheCarMidBoostGivesItsTorqueBack) {
    nitro->onButtonDown();
    // The nitro component sits on the controls' object, so hiding that object must end the boost
    // at once, with no tick and no release. Otherwise the car would keep the extra 5000 and 8000.
    drive->gameObject().SetActive(false);
    EXPECT_FALSE(NitroCustom::isNitro);
    EXPECT_FLOAT_EQ(car->engineTorque, engine0);
    EXPECT_FLOAT_EQ(car->brakeTorque, brake0);
}

TEST_F(Nitro, TheBoostMakesTheCarFaster) {
    // Both runs use the same car, so its place, heading and both velocities are put back first;
    // otherwise the second run would begin with the speed of the first.
    auto speedAfter = [&](bool boost) {
        car->transform().SetPosition({0, 0.6f, 0});
        car->transform().SetRotation(eng::Quaternion::identity);
        car->rigidbody()->SetVelocity({0, 0, 0});
        car->rigidbody()->SetAngularVelocity({0, 0, 0});
        // Thirty ticks let the car settle on the ground before the gas goes down.
        Tick(30);
        // The gas is held in both runs, because a boost holds it too and the comparison should
        // show the torque alone.
        drive->HoldGas(true);
        if (boost) nitro->onButtonDown();
        RunFor(3.0);
        // The speed is read before the release. In the plain run that release finds no boost and
        // changes nothing.
        const float kmh = car->speed();
        nitro->onButtonUp();
        drive->HoldGas(false);
        return kmh;
    };
    const float plain = speedAfter(false);
    // The boosted run starts from a full gauge, and its three seconds use about 12 % of it, so the
    // boost lasts to the end.
    nitro->nosFiller->SetFillAmount(1.0f);
    const float boosted = speedAfter(true);
    // A plain run of 60 km/h, for example, asks for more than 69 with the boost.
    EXPECT_GT(boosted, plain * 1.15f) << "plain " << plain << " km/h, boosted " << boosted;
}

// --- Brake sound ---

TEST_F(DrivingExtras, TheSkidPlaysOnlyAboveItsThresholds) {
    vehicle::test::Ground();
    vehicle::CarController& car = vehicle::test::Car("Car", {0, 0.6f, 0});
    eng::GameObject& rig = eng::GameObject::Create("VehicleCamera");
    auto& cam = rig.AddComponent<vehicle::VehicleCamera>();
    cam.SetTarget(car);
    eng::GameObject& holder = eng::GameObject::Create("BrakeSound");
    holder.SetActive(false);
    auto& sound = holder.AddComponent<eng::AudioSource>();
    sound.mute = true;
    auto& skid = holder.AddComponent<game::BrakeSoundHandler>();
    skid.camera = cam;
    skid.throttleAxis.clear();
    // The holder stays inactive until the camera is set, because on waking the handler finds its
    // car through that camera. The assert below stops the test if it did not.
    holder.SetActive(true);
    ASSERT_EQ(skid.player.get(), &car);

    struct Case {
        float forwardMs;
        bool brakeSkids, reverseSkids;
    };
    // The two thresholds use different units. Braking skids above 40 km/h, which is 11.1 m/s, so
    // 41 km/h is enough. Reversing skids above 30 m/s, or 108 km/h, and exactly 30 is still
    // silent.
    const Case cases[] = {
        {40.0f / 3.6f, false, false},
        {41.0f / 3.6f, true, false},
        {30.0f, true, false},
        {30.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forwardMs);
        // The velocity points along the car's own forward axis, so its speed and its forward
        // velocity agree and one number serves both thresholds.
        car.rigidbody()->SetVelocity(car.transform().forward() * c.forwardMs);
        Tick();  // the car measures its speed in the physics step
        // Measured speeds wobble by the step's drag; put the threshold cases just either side.
        skid.onBrakeUp();
        // The sound is heard when it is not muted, so `!sound.mute` stands for a skid.
        skid.onBrakeDown();
        EXPECT_EQ(!sound.mute, c.brakeSkids) << car.speed() << " km/h";
        skid.onBrakeUp();
        EXPECT_TRUE(sound.mute);
        // Reversing has no release of its own here: onBrakeUp mutes the skid of either button,
        // which keeps one check from leaking into the next.
        skid.onRerversButtonDown();
        EXPECT_EQ(!sound.mute, c.reverseSkids) << car.forwardVelocity() << " m/s";
        skid.onBrakeUp();
    }
}

// --- Wings and reset ---

TEST_F(DrivingExtras, WingsTurnOnceTheTransformationHasPlayedAndStopWhenHidden) {
    eng::GameObject& wings = eng::GameObject::Create("Wings");
    auto& spin = wings.AddComponent<game::FlyingCarWingsRotationCustom>();
    spin.rotation = {0, 10, 0};
    // The wait ends somewhere between 1.7 and 1.9 seconds after the wings are shown.
    RunFor(1.7);
    EXPECT_FALSE(spin.canRotate);
    EXPECT_NEAR(wings.transform().localEulerAngles().y, 0.0f, 1e-3f);
    RunFor(0.2);
    EXPECT_TRUE(spin.canRotate);
    Tick(3);
    // The absolute value accepts the angle whichever sign it is reported with.
    EXPECT_GT(std::fabs(wings.transform().localEulerAngles().y), 5.0f);
    wings.SetActive(false);
    EXPECT_FALSE(spin.canRotate);
    wings.SetActive(true);
    // One second is shorter than the wait but, added to the time before hiding, longer than it, so
    // a wait that merely resumed would fail here.
    RunFor(1.0);
    EXPECT_FALSE(spin.canRotate) << "shown again, the wait starts over";
}

TEST_F(DrivingExtras, AStuckBodyGoesToARandomResetPointAtRest) {
    eng::GameObject& holder = eng::GameObject::Create("Reset");
    auto& reset = holder.AddComponent<game::AeroPlaneResetCustom>();
    // With no body, or with no points to choose from, the call reports false instead of moving
    // anything.
    EXPECT_FALSE(reset.ResetToRandomPoint(nullptr));
    eng::GameObject& car = eng::GameObject::Create("FlyingCar");
    auto& body = car.AddComponent<eng::Rigidbody>();
    car.AddComponent<eng::BoxCollider>();
    reset.flyingCar = car;
    EXPECT_FALSE(reset.ResetToRandomPoint(&car)) << "no reset points";
    // The points stand at x = 100, 200 and 300 with yaws of 0, 90 and 180 degrees, so the position
    // tells which one was chosen and the yaw shows that the rotation came from the same point.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& p = eng::GameObject::Create("Point");
        p.transform().SetPosition({100.0f * static_cast<float>(i + 1), 50, 0});
        p.transform().SetEulerAngles({0, 90.0f * static_cast<float>(i), 0});
        reset.resetPoints.push_back(&p.transform());
    }
    std::map<int, int> hits;
    for (int n = 0; n < 300; ++n) {
        // The body is set falling before each reset, so a velocity of zero afterwards must come
        // from the reset.
        body.SetVelocity({5, -20, 3});
        reset.ResetFlyingCar();
        const eng::Vec3 at = car.transform().position();
        // An x of 200 gives 2 - 1 = 1, the second point. The asserts keep a body that was not
        // moved from being counted under a wrong index.
        const int index = static_cast<int>(std::lround(at.x / 100.0f)) - 1;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_NEAR(car.transform().eulerAngles().y, 90.0f * static_cast<float>(index), 0.5f);
        EXPECT_EQ(body.velocity().x, 0.0f);
        ++hits[index];
    }
    // Each point should get about 100 of the 300 resets. A limit of 60 lies almost five standard
    // deviations below that, so an even choice practically never fails.
    for (int i = 0; i < 3; ++i) EXPECT_GT(hits[i], 60) << "point " << i << " is chosen as often as the others";
}

}  // namespace
