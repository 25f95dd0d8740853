// The screen checker of the picture tour finds what a player would see as wrong, and only that:
// each case builds one small screen on a 1920x1080 canvas (one unit a pixel) and names the
// faults expected in it.
#include "ScreenFaults.h"

#include "engine/core/GameObject.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <functional>

namespace {

using eng::Vec2;

// Places widgets with known rectangles, so the numbers in a case decide which faults ScreenFaults
// must report.
class ScreenFaultsTest : public eng::test::EngineTest {
protected:
    // `at` is measured from the corner of the screen, so a button at 100 with the default width of
    // 200 ends at 300. The empty caption adds nothing to the label checks, which skip empty text.
    static eng::Button& Button(eng::Transform& parent, const char* name, Vec2 at, Vec2 size = {200, 100}) {
        eng::Button& b = eng::CreateButton(name, parent, "", size);
        b.GetComponent<eng::RectTransform>()->PinTo({0, 0}, size, at);
        return b;
    }
    // Centred both as a box and as text, so text too big for its box spills evenly on both sides
    // and can still lie inside the window, giving one fault and not two.
    static eng::Text& Label(eng::Transform& parent, const char* name, const char* text, Vec2 size, float fontSize, bool wrap) {
        eng::Text& t = eng::CreateText(name, parent, text, fontSize);
        t.wrap = wrap;
        t.alignment = eng::TextAnchor::MiddleCenter;
        t.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, size, {0, 0});
        return t;
    }
};

TEST_F(ScreenFaultsTest, FindsWidgetsOffScreenTextOutOfItsBoxAndButtonsOverEachOther) {
    struct Case {
        const char* what;
        std::function<void(eng::Transform&)> build;
        std::vector<std::string> mentions;  ///< one fault each, by the names it must carry
    };
    const Case cases[] = {
        {"a tidy screen", [](eng::Transform& s) {
             Button(s, "Left", {100, 100});
             Button(s, "Right", {400, 100});
             Label(s, "Title", "HELLO", {600, 100}, 48, false);
         }, {}},
        {"a button past the right edge", [](eng::Transform& s) { Button(s, "Far", {1800, 100}); }, {"Far"}},
        {"a label wider than its box", [](eng::Transform& s) {
             Label(s, "Long", "A HEADING FAR TOO LONG", {200, 80}, 48, false);
         }, {"Long"}},
        {"a wrapped text taller than its box", [](eng::Transform& s) {
             Label(s, "Para", "many words that wrap onto line after line in a tiny box", {220, 60}, 40, true);
         }, {"Para"}},
        {"two buttons over each other", [](eng::Transform& s) {
             // Under ends at 300,200 and Over starts at 250,150, so they share 50 by 50 pixels.
             // The expected "Under and" also fixes the order: the one created first is named
             // first.
             Button(s, "Under", {100, 100});
             Button(s, "Over", {250, 150});
         }, {"Under and"}},
        {"a label on its own button", [](eng::Transform& s) {
             // Labels are never compared with buttons, so a caption over its button is no overlap.
             eng::Button& b = Button(s, "Play", {100, 100}, {300, 120});
             Label(b.transform(), "Caption", "PLAY", {280, 100}, 48, false);
         }, {}},
        {"a tappable pad over a button", [](eng::Transform& s) {
             // At alpha 0.4 the pad counts as tappable. Its 40000 square pixels are less than four
             // times Fire's 20000, so it is a rival and not the ground Fire stands on.
             eng::Image& pad = eng::CreateImage("Pad", s, {1, 1, 1, 0.4f});
             pad.GetComponent<eng::RectTransform>()->PinTo({0, 0}, {200, 200}, {0, 0});
             Button(s, "Fire", {150, 150});
         }, {"Pad"}},
        {"a close badge on the corner of its card", [](eng::Transform& s) {
             // The card's 400000 square pixels are over four times the badge's 8100, so their
             // shared corner is accepted.
             eng::Image& card = eng::CreateImage("Card", s);
             card.GetComponent<eng::RectTransform>()->PinTo({0, 0}, {800, 500}, {100, 100});
             Button(s, "Close", {850, 550}, {90, 90});
         }, {}},
        {"a picture that takes no taps under a button", [](eng::Transform& s) {
             eng::Image& art = eng::CreateImage("Art", s);
             art.raycastTarget = false;
             art.GetComponent<eng::RectTransform>()->PinTo({0, 0}, {300, 300}, {0, 0});
             Button(s, "Fire", {200, 200});
         }, {}},
        {"a hidden button off screen", [](eng::Transform& s) { Button(s, "Gone", {5000, 100}).gameObject().SetActive(false); }, {}},
    };
    // The same size is passed to ScreenFaults below, so layout and window bounds agree.
    eng::SetHeadlessScreenSize({1920, 1080});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Canvas& canvas = eng::CreateCanvas(std::string("Screen ") + c.what);
        c.build(canvas.transform());
        const std::vector<std::string> faults = e2e::ScreenFaults({&canvas.gameObject()}, {1920, 1080});
        // Equal counts come first because the loop below indexes `mentions` by the fault's place.
        ASSERT_EQ(faults.size(), c.mentions.size()) << (faults.empty() ? "no fault" : faults.front());
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_NE(faults[i].find(c.mentions[i]), std::string::npos) << faults[i];
        canvas.gameObject().SetActive(false);
    }
}

TEST_F(ScreenFaultsTest, ABlankPictureHasNoSpreadAndAPictureWithShapesHasSome) {
    const int w = 64, h = 48;
    std::vector<uint8_t> flat(w * h * 4, 40), drawn = flat;
    // BrightnessSpread samples every third pixel, 352 here, of which 60 fall in the bright block.
    // The spread is then about 68, well over the 30 asked for, while the flat picture gives 0.
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 50; ++x)
            for (int k = 0; k < 3; ++k) drawn[(y * w + x) * 4 + k] = 220;
    EXPECT_LT(e2e::BrightnessSpread(flat, w, h), 0.5);
    EXPECT_GT(e2e::BrightnessSpread(drawn, w, h), 30.0);
}

}  // namespace
