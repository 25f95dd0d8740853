// Tapping by path refuses, with a reason in the log, what a player could not tap.
#include "engine/ui/UiTesting.h"
#include "UiFixture.h"

namespace eng::test {
namespace {

using TapByPath = UiTest;

// Each step sets up one obstacle, checks the refusal and its logged reason, and then removes the
// obstacle, so that the next refusal can have only its own cause.
TEST_F(TapByPath, HiddenCoveredMissingOrOffScreenObjectsCannotBeTapped) {
    Canvas& canvas = CreateCanvas("Canvas");
    Image& panel = Box("Panel", canvas.transform(), {0, 0}, {800, 600});
    int clicks = 0;
    Button& ok = CountingButton("OkButton", panel.transform(), {0, 0}, clicks);

    panel.gameObject().SetActive(false);
    EXPECT_FALSE(ui::TapObject("Canvas/Panel/OkButton"));
    EXPECT_TRUE(Log::CapturedContains("hidden"));
    panel.gameObject().SetActive(true);

    // Popup is a later sibling of Panel, so it lies on top, and its 400x400 area covers the whole
    // 200x100 button at the same centre.
    Image& popup = Box("Popup", canvas.transform(), {0, 0}, {400, 400});
    EXPECT_FALSE(ui::TapObject("OkButton"));
    EXPECT_TRUE(Log::CapturedContains("covered by Canvas/Popup"));
    popup.gameObject().SetActive(false);

    EXPECT_FALSE(ui::TapObject("Canvas/Panel/NoSuchButton"));
    EXPECT_TRUE(Log::CapturedContains("no object"));

    // The canvas centre is at x 960, so an offset of 5000 puts the button far to the right of the
    // 1920 pixel screen.
    ok.GetComponent<RectTransform>()->anchoredPosition = {5000, 0};
    EXPECT_FALSE(ui::TapObject("OkButton"));
    EXPECT_TRUE(Log::CapturedContains("off screen"));
    ok.GetComponent<RectTransform>()->anchoredPosition = {0, 0};

    // The frame is needed before the check: a tap queued by mistake would only be counted once it
    // is dispatched.
    Tick();
    EXPECT_EQ(clicks, 0) << "refused taps queue nothing";
    EXPECT_TRUE(ui::TapObject("/Canvas/Panel/OkButton"));
    Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapByPath, FindsHiddenObjectsByTheirLastNames) {
    Canvas& canvas = CreateCanvas("Canvas");
    Image& panel = Box("Settings", canvas.transform(), {0, 0}, {800, 600});
    Box("Close", panel.transform(), {0, 0}, {50, 50});
    // Only the root is switched off, yet this hides Close as well, although Close itself was never
    // deactivated.
    canvas.gameObject().SetActive(false);
    GameObject* close = ui::FindIncludingHidden("Settings/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->path(), "Canvas/Settings/Close");
    // With the slash, the first name has to be a root object. Settings is a child of Canvas, so
    // nothing matches, while the same path without the slash matched the end of the full path.
    EXPECT_EQ(ui::FindIncludingHidden("/Settings/Close"), nullptr) << "a leading slash starts at a root";
}

}  // namespace
}  // namespace eng::test
