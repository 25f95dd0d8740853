// Button presses as a player makes them: click on release over the same button, held controls
// with down/up, several fingers at once, presses at time scale 0.
#include "engine/core/Time.h"
#include "engine/ui/PointerHandlers.h"
#include "UiFixture.h"

namespace eng::test {
namespace {

// Feeds pointer phases into the UI and checks which button callbacks run. Two buttons sit well
// apart on one canvas and count their clicks into the fixture, so a test can press one and release
// over the other. A press is remembered per pointer from Down until Up or Cancel, and the tests
// vary what happens in between: moving away, hiding the button, a second finger or a paused clock.
class ButtonPress : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &CreateCanvas("Canvas");
        a = &CountingButton("A", canvas->transform(), {-400, 0}, clicksA);
        b = &CountingButton("B", canvas->transform(), {400, 0}, clicksB);
    }
    Canvas* canvas = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    int clicksA = 0, clicksB = 0;
};

TEST_F(ButtonPress, ClicksOnlyWhenReleasedOverTheButtonPressed) {
    Pointer(PointerPhase::Down, CentreOf(*a));
    Pointer(PointerPhase::Up, CentreOf(*b));
    EXPECT_EQ(clicksA + clicksB, 0) << "slid off A onto B";

    Pointer(PointerPhase::Down, CentreOf(*a));
    // Leaves the button while still pressed; the click depends on where the release happens, not
    // on the path taken.
    Pointer(PointerPhase::Move, {10, 10});
    Pointer(PointerPhase::Move, CentreOf(*a));
    Pointer(PointerPhase::Up, CentreOf(*a));
    EXPECT_EQ(clicksA, 1) << "wandering off and back before letting go still clicks";

    Pointer(PointerPhase::Down, CentreOf(*a));
    // The position is still over the button, so the phase alone is what prevents the click.
    Pointer(PointerPhase::Cancel, CentreOf(*a));
    EXPECT_EQ(clicksA, 1) << "a cancelled touch never clicks";
}

TEST_F(ButtonPress, ANonInteractableButtonIgnoresTapsAndLooksDisabled) {
    int downs = 0;
    a->onDown.AddListener([&] { ++downs; });
    a->interactable = false;
    Tap(CentreOf(*a));
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(downs, 0);
    // The tint is checked after the finger has lifted, so the disabled colour has to stay and not
    // just replace the pressed one.
    EXPECT_EQ(a->targetGraphic->tint(), a->disabledColor);
    a->Click();
    EXPECT_EQ(clicksA, 0) << "the scripted shortcut obeys interactable too";

    a->interactable = true;
    Tap(CentreOf(*a));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(a->targetGraphic->tint(), a->normalColor);
}

TEST_F(ButtonPress, HeldControlsGetDownAndUpAndTheUpComesWhereverTheFingerLifts) {
    std::vector<std::string> calls;
    a->onDown.AddListener([&] { calls.push_back("down"); });
    a->onUp.AddListener([&] { calls.push_back("up"); });
    Pointer(PointerPhase::Down, CentreOf(*a));
    EXPECT_TRUE(a->isPressed());
    EXPECT_EQ(a->targetGraphic->tint(), a->pressedColor);
    // The release is away from the button, which still gets its onUp; a held control would
    // otherwise stay on.
    Pointer(PointerPhase::Up, {5, 5});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(a->isPressed());

    Pointer(PointerPhase::Down, CentreOf(*a));
    // Hiding the button sends the up at once, before the finger lifts.
    a->gameObject().SetActive(false);  // the nitro button hides while held
    EXPECT_EQ(calls.back(), "up") << "a hidden control lets go instead of sticking on";
    Pointer(PointerPhase::Up, CentreOf(*a));
    // Two presses make down, up, down, up. The real release after hiding adds no fifth call,
    // because that press has already ended.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ButtonPress, TwoFingersHoldTwoButtonsAtOnce) {
    // The last argument identifies the finger, and each Up below ends just the press made with the
    // same number.
    Pointer(PointerPhase::Down, CentreOf(*a), 1);
    Pointer(PointerPhase::Down, CentreOf(*b), 2);
    EXPECT_TRUE(a->isPressed());
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(UiSystem::Get().pressedPointerCount(), 2);
    Pointer(PointerPhase::Up, CentreOf(*b), 2);
    EXPECT_EQ(clicksB, 1);
    EXPECT_TRUE(a->isPressed()) << "lifting one finger leaves the other's button held";
    Pointer(PointerPhase::Up, CentreOf(*a), 1);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonPress, TapsWorkWhileTheGameIsPaused) {
    // Time scale is global, so it is put back right after the tap and before anything is checked.
    Time::timeScale = 0.0f;
    Tap(CentreOf(*a));
    Time::timeScale = 1.0f;
    EXPECT_EQ(clicksA, 1);
}

TEST_F(ButtonPress, ListenersMayRewireTheirButtonAndAThrowingOneIsContained) {
    int rewired = 0;
    a->onClick.AddListener([&] {
        // This also removes the fixture's counting listener and the one now running, so the event
        // must keep the running callback alive until it returns. It is why clicksA stays at 1
        // after the second tap while rewired goes up.
        a->onClick.RemoveAllListeners();
        a->onClick.AddListener([&] { ++rewired; });
        throw std::runtime_error("listener failed");
    });
    Tap(CentreOf(*a));
    EXPECT_EQ(clicksA, 1) << "the first listener still ran";
    EXPECT_EQ(rewired, 0) << "a listener added during the click waits for the next one";
    EXPECT_TRUE(Log::CapturedContains("listener failed", LogLevel::Error));
    Tap(CentreOf(*a));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(rewired, 1);
}

// Game behaviours hear taps too: on the tapped image itself, or on a parent marked as a target.
class TapCounter : public Behaviour, public IPointerTarget {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

TEST_F(ButtonPress, BehavioursOnTheTappedObjectOrAMarkedParentGetOnPointerClick) {
    Image& card = Box("Card", canvas->transform(), {0, 300}, {300, 200});
    TapCounter& counter = card.gameObject().AddComponent<TapCounter>();
    Image& icon = Box("Icon", card.transform(), {0, 0}, {100, 100});
    Tap(CentreOf(icon));
    EXPECT_EQ(counter.clicks, 1) << "the icon has no handler, so the tap goes up to the card";
    // The icon reaches 50 units from the centre and the card 150, so an offset of 120 misses the
    // icon and hits the card directly.
    Tap(CentreOf(card) + Vec2(120, 0));
    EXPECT_EQ(counter.clicks, 2);
}

}  // namespace
}  // namespace eng::test
