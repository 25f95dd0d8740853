// Touch controls feed the same named axes and buttons as keys do, several fingers at once.
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchControls.h"
#include "packages/touch/TouchJoystick.h"
#include "packages/touch/TouchPad.h"
#include "support/EngineFixture.h"

namespace {

class TouchControls : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input is global, so fingers or axes left by an earlier test are cleared before the
        // canvas is made.
        eng::Input::Reset();
        eng::SetHeadlessScreenSize({1920, 1080});
        canvas = &eng::CreateCanvas("Controls").transform();
    }
    // The id tells fingers apart, so each one needs its own number and keeps it from Down to Up.
    void Finger(int id, eng::PointerPhase phase, eng::Vec2 at) { eng::Input::InjectPointer({id, phase, at}); }
    // Gives the middle of a control in screen pixels. The tests tick once before calling it, so a
    // new control has had a frame to be laid out.
    static eng::Vec2 Centre(const eng::Behaviour& b) {
        const auto r = b.gameObject().GetComponent<eng::RectTransform>()->GetScreenRect();
        return (r.min + r.max) * 0.5f;
    }
    eng::Transform* canvas = nullptr;
};

TEST_F(TouchControls, JoystickAndButtonWorkAtOnceAndReadZeroWhenReleased) {
    auto& stick = touch::CreateJoystick(*canvas, {0.15f, 0.25f});
    auto& fire = touch::CreateButton(*canvas, "Fire1", "F", {0.85f, 0.25f});
    Tick();
    const eng::Vec2 stickCentre = Centre(stick);
    // The scale factor is 1 at this screen height, so the radius can be used directly as pixels.
    const float full = stick.radius * (1080.0f / 1080.0f);
    Finger(1, eng::PointerPhase::Down, stickCentre);
    Finger(1, eng::PointerPhase::Move, stickCentre + eng::Vec2{full * 2, 0});  // past the rim: clamps
    Finger(2, eng::PointerPhase::Down, Centre(fire));
    Tick(2);  // a virtual button is sampled with the keys, at the start of the next frame
    EXPECT_NEAR(eng::Input::GetAxis("Horizontal"), 1.0f, 1e-3f);
    EXPECT_NEAR(eng::Input::GetAxis("Vertical"), 0.0f, 1e-3f);
    EXPECT_TRUE(eng::Input::GetButton("Fire1"));
    // The button keeps its own held state, checked apart from what Input reports under its name.
    EXPECT_TRUE(fire.isHeld());

    Finger(1, eng::PointerPhase::Move, stickCentre + eng::Vec2{0, -full * 0.5f});  // half up (screen y is down)
    Tick();
    // The axes follow the finger's present offset: half a radius up reads 0.5, and the earlier
    // push to the right leaves nothing behind.
    EXPECT_NEAR(eng::Input::GetAxis("Vertical"), 0.5f, 0.02f);
    EXPECT_NEAR(eng::Input::GetAxis("Horizontal"), 0.0f, 1e-3f);

    Finger(1, eng::PointerPhase::Up, stickCentre);
    Finger(2, eng::PointerPhase::Up, Centre(fire));
    Tick(2);
    // Compared exactly, since a released stick has to return to zero and not fade towards it.
    EXPECT_EQ(eng::Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(eng::Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(eng::Input::GetButton("Fire1"));
}

TEST_F(TouchControls, LookPadGivesMovementOnlyInTheFrameItHappened) {
    auto& pad = touch::CreateLookPad(*canvas, {0.5f, 0}, {1, 1});
    Tick();
    const eng::Vec2 c = Centre(pad);
    Finger(3, eng::PointerPhase::Down, c);
    Finger(3, eng::PointerPhase::Move, c + eng::Vec2{2, 0});
    // The moves are 2 and then 3 pixels, so the frame's total is 5. Keeping only the last move
    // would give 3.
    Finger(3, eng::PointerPhase::Move, c + eng::Vec2{5, 0});
    float seen = 0;
    // Reads the axis from inside the frame, as game code does, because the movement is gone by the
    // next one.
    struct Reader : eng::Behaviour {
        float* out = nullptr;
        void Update() override { *out = eng::Input::GetAxis("Mouse X"); }
    };
    // The pointer has to be set before the next Tick, as Update writes through it without a null
    // check.
    eng::GameObject::Create("Reader").AddComponent<Reader>().out = &seen;
    Tick();
    EXPECT_NEAR(seen, 5 * pad.sensitivity, 1e-4f) << "both moves of the frame add up";
    // The finger is still down but resting, which must read as zero and not repeat the last
    // movement.
    Tick();
    EXPECT_EQ(seen, 0.0f) << "no movement, no look";
}

TEST_F(TouchControls, HidingAHeldButtonReleasesIt) {
    auto& jump = touch::CreateButton(*canvas, "Jump", "J", {0.5f, 0.5f});
    Tick();
    Finger(4, eng::PointerPhase::Down, Centre(jump));
    Tick(2);
    ASSERT_TRUE(eng::Input::GetButton("Jump"));
    // Finger 4 never sends Up, so the release has to come from hiding the button. Without it, Jump
    // would stay held with nothing on screen to let it go.
    jump.gameObject().SetActive(false);
    Tick(2);
    EXPECT_FALSE(eng::Input::GetButton("Jump"));
}

}  // namespace
