// The panel through the real renderer on the offscreen video driver: the UI quads reach the
// picture (a camera-less frame stays the clear colour everywhere but where the widgets are).
#include "content/showroomui/ShowroomUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

#include <cstdlib>

namespace content {
namespace {

using namespace eng;

class ShowroomUiOffscreen : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = Display::Open({960, 540, false, "ui test", false});
    }
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        test::EngineTest::TearDown();
    }
    std::unique_ptr<Display> display;
};

TEST_F(ShowroomUiOffscreen, WidgetsAppearInThePictureWhereTheyAreLaidOut) {
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    Renderer& renderer = InstallRenderer(*engine, display.get());
    ASSERT_TRUE(renderer.hasGpu());
    GameObject& root = GameObject::Create("Showroom");
    BuildShowroomUi(root.transform());
    GameObject::Find("Panel/Slider")->GetComponent<Slider>()->SetValue(60);
    Tick(2);
    if (const char* keep = std::getenv("IRONSHIFT_SHOWROOMUI_PNG")) display->SaveScreenshot(keep);

    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadPixels(px, w, h));
    auto at = [&](Vec2 p) {
        const uint8_t* c = &px[(size_t(int(p.y)) * w + int(p.x)) * 4];
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    const Vec2 outside{w - 20.0f, 20.0f};
    const ScreenRect button = GameObject::Find("TapButton")->GetComponent<RectTransform>()->GetScreenRect();
    // The button's blue fill, a little off its centre so the label's glyphs are not sampled.
    const auto inside = at(button.min + Vec2(8, button.height() * 0.5f));
    EXPECT_NE(inside, at(outside)) << "nothing was drawn where the button is laid out";
    EXPECT_GT(inside[2], inside[0] + 40) << "the button is blue";

    // The dial is 60% swept clockwise from 12 o'clock: its top-right quarter is orange, its
    // top-left quarter still shows the grey backdrop.
    const ScreenRect dial = GameObject::Find("Panel/Dial")->GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 c = dial.center(), q = dial.size() * 0.2f;
    const auto filled = at(c + Vec2(q.x, -q.y)), empty = at(c + Vec2(-q.x, -q.y));
    EXPECT_GT(filled[0], 200);
    EXPECT_LT(filled[2], 100);
    EXPECT_LT(empty[0], 150);
}

}  // namespace
}  // namespace content
