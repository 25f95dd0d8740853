// The on-screen controls: held buttons ramp their input at the package's rate, or at 1 per
// second with the slow-ramp flag; each input mode shows its own steering controls; code can hold
// the gas down and the car drives off.
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteerStick.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleSettings.h"
#include "VehicleTestScene.h"
#include "support/EngineFixture.h"

namespace vehicle::test {
namespace {

// The settings are one shared instance that would carry an input mode from one test into the next,
// so they are reset on both sides. Both resets run while the engine is up: after its setup and
// before its teardown.
class Controls : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VehicleSettings::Instance().Reset();
    }
    void TearDown() override {
        VehicleSettings::Instance().Reset();
        EngineTest::TearDown();
    }
};

// The expected input is the rate times the hold, capped at 1. At 1 per second, 0.5 s gives 0.5;
// the package cases ramp at 3 per second, so 0.1 s gives 0.3 and 0.5 s would give 1.5 but stops at
// 1.
struct RampCase {
    const char* name;
    bool slowRamp;
    float heldSeconds;
    float expected;  // input after the hold
};

class HeldButton : public Controls, public ::testing::WithParamInterface<RampCase> {};

// Checks the button's own value and the steering the controls make of it, so a break between the
// two shows as well as a wrong ramp.
TEST_P(HeldButton, RampsAtItsRate) {
    const RampCase c = GetParam();
    MobileControls& controls = MobileControls::Create();
    DriveButton& right = *controls.steerRight;
    right.slowRamp = c.slowRamp;
    Tick();
    // A real finger on the button, through the UI.
    const eng::Vec2 at = right.GetComponent<eng::RectTransform>()->GetScreenRect().center();
    eng::Input::InjectPointer({1, eng::PointerPhase::Down, at});
    // Seconds become frames at 60 a second, 0.1 s being 6 frames. Rounding matters because a float
    // product just under a whole number would lose a frame if it were cut off.
    Tick(static_cast<int>(std::lround(c.heldSeconds * 60.0f)));
    EXPECT_NEAR(right.input(), c.expected, 0.02f);
    EXPECT_NEAR(controls.steerInput(), c.expected, 0.02f);
    eng::Input::InjectPointer({1, eng::PointerPhase::Up, at});
    Tick(6);  // 0.1 s: the button gravity of 5 per second takes half a unit off
    // The input falls to zero and not past it: from 1.0 it is at 0.5 by now, while from 0.3 it has
    // already stopped at 0.
    EXPECT_NEAR(right.input(), std::max(0.0f, c.expected - 0.5f), 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Ramps, HeldButton,
                         ::testing::Values(RampCase{"SlowHalfSecond", true, 0.5f, 0.5f},
                                           RampCase{"SlowFullSecond", true, 1.0f, 1.0f},
                                           RampCase{"PackageRateTenthSecond", false, 0.1f, 0.3f},
                                           RampCase{"PackageRateHalfSecond", false, 0.5f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Controls, EachInputModeShowsItsOwnSteering) {
    struct ModeCase {
        int mode;
        bool buttons, wheel, stick;
    };
    // Mode 1 shows none of the three steering controls, so a control left on from mode 0 is caught
    // there.
    const ModeCase cases[] = {{0, true, false, false}, {1, false, false, false}, {2, false, true, false}, {3, false, false, true}};
    MobileControls& controls = MobileControls::Create();
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        VehicleSettings::Instance().SetMobileInputMode(c.mode);
        // The controls take up a changed mode when a frame runs, so the checks must come after
        // this tick.
        Tick();
        EXPECT_EQ(controls.steerLeft->gameObject().activeSelf(), c.buttons);
        EXPECT_EQ(controls.steerRight->gameObject().activeSelf(), c.buttons);
        EXPECT_EQ(controls.steeringWheel->gameObject().activeSelf(), c.wheel);
        EXPECT_EQ(controls.steerStick->gameObject().activeSelf(), c.stick);
        EXPECT_TRUE(controls.gas->gameObject().activeSelf()) << "the pedals stay in every mode";
    }
    // The loop ended in mode 3, so a refused 7 has to leave 3 in place, neither wrapped round nor
    // reset to 0.
    VehicleSettings::Instance().SetMobileInputMode(7);
    EXPECT_EQ(VehicleSettings::Instance().mobileInputModeIndex(), 3) << "an unknown mode is refused";
}

// The mode is set before the controls are made and ticked, so the wheel is already showing when
// the finger lands on it.
TEST_F(Controls, DraggingTheWheelClockwiseSteersRight) {
    VehicleSettings::Instance().SetMobileInputMode(2);
    MobileControls& controls = MobileControls::Create();
    Tick();
    SteeringWheel& wheel = *controls.steeringWheel;
    const eng::ScreenRect r = wheel.GetComponent<eng::RectTransform>()->GetScreenRect();
    const eng::Vec2 c = r.center();
    // The rim is half the width from the centre, so 0.4 of the width keeps the finger on the wheel
    // all the way round.
    const float rad = r.width() * 0.4f;
    // From the top of the rim a quarter turn clockwise to its right side (screen y is down).
    eng::Input::InjectPointer({2, eng::PointerPhase::Down, c + eng::Vec2(0, -rad)});
    Tick();
    // Nine steps of 10 degrees with a frame after each, so the wheel follows a continuous turn and
    // not one jump of 90. At angle a the finger is at (sin a, -cos a) times the radius: the top at
    // 0, the right side at 90.
    for (int i = 1; i <= 9; ++i) {
        const float a = eng::Mathf::Deg2Rad * (10.0f * static_cast<float>(i));
        eng::Input::InjectPointer({2, eng::PointerPhase::Move, c + eng::Vec2(rad * std::sin(a), -rad * std::cos(a))});
        Tick();
    }
    EXPECT_NEAR(wheel.angle(), 90.0f, 3.0f);
    // Full steering is at 270 degrees of wheel, so a quarter turn gives a third.
    EXPECT_NEAR(controls.steerInput(), 90.0f / 270.0f, 0.02f);
    eng::Input::InjectPointer({2, eng::PointerPhase::Up, c + eng::Vec2(rad, 0)});
    RunFor(0.5);
    EXPECT_FLOAT_EQ(wheel.angle(), 0.0f) << "let go, it springs back";
}

TEST_F(Controls, GasHeldByCodeDrivesTheCar) {
    Ground();
    MobileControls& controls = MobileControls::Create();
    CarController& car = Car("Car", {0, 0.8f, 0});
    // The car settles on its wheels before the gas goes down, so the speed check measures a clean
    // start.
    RunFor(0.5);
    controls.HoldGas(true);
    RunFor(2.0);
    EXPECT_TRUE(controls.gas->isHeld());
    EXPECT_GT(car.throttleInput(), 0.99f);
    EXPECT_GT(car.speed(), 20.0f);
    controls.HoldGas(false);
    RunFor(0.5);
    // An exact zero: once the hold is released the input has to run right out, not just become
    // small.
    EXPECT_FLOAT_EQ(car.throttleInput(), 0.0f);
}

}  // namespace
}  // namespace vehicle::test
