// Real GL on the offscreen video driver: the showroom renders to a picture that is neither empty
// nor one flat colour, and swapping the sky at run time changes what the player sees.
#include "content/showroom/Showroom.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyMaterials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <array>
#include <set>

namespace eng {
namespace {

// Draws real frames into an offscreen window of 960x540 and judges them by the pixels read back
// and the renderer's counters. SetUp opens the display, each test installs a renderer on it and
// fills a scene, and Grab fetches the picture. A test skips itself when no display could be
// opened. One test follows the showroom from its first sky to a darker one; the other follows a
// still 2D screen as it is drawn, kept and drawn again.
class OffscreenTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Must come before the display opens, as SDL picks its driver when video starts. The final
        // 0 leaves a driver already set in the environment in place.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = Display::Open({960, 540, false, "render test", false});
    }
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        test::EngineTest::TearDown();
    }
    std::vector<uint8_t> Grab(int& w, int& h) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(display->ReadPixels(rgba, w, h));
        return rgba;
    }
    std::unique_ptr<Display> display;
};

// Distinct colours after dropping the low bits, so noise in gradients does not count.
size_t DistinctColours(const std::vector<uint8_t>& rgba) {
    // Five bits of each channel are packed into one number, so red values 128 to 135 count as one
    // colour. Alpha is left out.
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        seen.insert((uint32_t(rgba[i] >> 3) << 10) | (uint32_t(rgba[i + 1] >> 3) << 5) | uint32_t(rgba[i + 2] >> 3));
    return seen.size();
}

TEST_F(OffscreenTest, ShowroomRendersAPictureAndTheSkySwitches) {
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    Renderer& renderer = InstallRenderer(*engine, display.get());
    ASSERT_TRUE(renderer.hasGpu());
    content::RegisterShowroom();
    SceneManager::LoadScene("showroom");
    Tick(3);
    const std::string path = (dataDir->path() / "showroom.png").string();
    ASSERT_TRUE(display->SaveScreenshot(path));
    // Set the variable to a path to keep a copy of the picture for viewing.
    if (const char* keep = std::getenv("IRONSHIFT_SHOWROOM_PNG")) display->SaveScreenshot(keep);
    EXPECT_TRUE(std::filesystem::file_size(path) > 1000);

    // Filled in by Grab and captured by the brightness lambda below, which needs the width to find
    // a pixel.
    int w = 0, h = 0;
    const std::vector<uint8_t> day = Grab(w, h);
    ASSERT_EQ(w, 960);
    ASSERT_EQ(h, 540);
    EXPECT_GT(DistinctColours(day), 200u) << "the picture is (nearly) one flat colour";
    EXPECT_GT(renderer.stats().drawCalls, 10);
    EXPECT_GT(renderer.stats().shadowCasters, 5);
    EXPECT_GE(renderer.stats().instancedCalls, 1) << "the static crates share one call";

    // The top rows are sky: the galaxy is far darker than the day gradient.
    auto topBrightness = [&](const std::vector<uint8_t>& px) {
        double sum = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                sum += p[0] + p[1] + p[2];
            }
        // The mean over 20 rows, w pixels and 3 channels, from 0 to 255.
        return sum / (20.0 * w * 3.0);
    };
    // Nothing here touches the sky: the showroom changes it by itself while this time runs.
    RunFor(2.1);
    const std::vector<uint8_t> night = Grab(w, h);
    if (const char* keep = std::getenv("IRONSHIFT_GALAXY_PNG")) display->SaveScreenshot(keep);
    // Compared with the day picture instead of a fixed number, so the test does not depend on the
    // exact shades.
    EXPECT_LT(topBrightness(night), topBrightness(day) * 0.5);
}

// A still screen of 2D (a splash waiting on its timer) is drawn once and then kept, with the
// gradient backdrop drawn from its corner colours; a change draws again at once.
TEST_F(OffscreenTest, AStillScreenIsKeptAndItsGradientDrawnFromTheCorners) {
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    Renderer& renderer = InstallRenderer(*engine, display.get());
    renderer.SetViewportSize(960, 540);
    GameObject& cam = GameObject::Create("Main Camera");
    // A plain colour clear keeps the frame to what can be reused; a sky would make it draw every
    // time.
    cam.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
    Canvas& canvas = CreateCanvas("Canvas");
    Image& back = CreateImage("Backdrop", canvas.transform());
    back.sprite = Sprites::Gradient({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    back.GetComponent<RectTransform>()->StretchToParent();
    Image& box = CreateImage("Box", canvas.transform(), Color::White());
    // Centred and 100 pixels wide, the box covers (480, 270), while the samples at x = 10 see only
    // the backdrop.
    box.GetComponent<RectTransform>()->PinTo({0.5f, 0.5f}, {100, 100}, {0, 0});

    auto pixel = [&](int x, int y) {
        int w = 0, h = 0;
        const std::vector<uint8_t> px = Grab(w, h);
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Present belongs to the step, so that each frame is finished and shown before the next one
    // decides whether to draw.
    auto frame = [&] {
        Tick();
        display->Present();
    };
    frame();
    EXPECT_EQ(renderer.stats().reusedFrames, 0);
    const int quads = renderer.stats().quads2D;
    // One quad for the box and one for the whole backdrop: the gradient is not cut into strips.
    EXPECT_EQ(quads, 2);
    frame();
    frame();
    // Counts the frames kept since the last drawn one, so it stands at 0 after a drawn frame and
    // starts over after a change.
    EXPECT_EQ(renderer.stats().reusedFrames, 2) << "nothing moved: the picture stands";
    EXPECT_EQ(renderer.stats().quads2D, quads) << "the counters are those of the picture shown";

    // Rows 2 and 537 lie just inside the edges of the 540 rows, where the gradient is close to
    // pure red and pure blue.
    const auto top = pixel(10, 2), bottom = pixel(10, 537), middle = pixel(480, 270);
    EXPECT_GT(top[0], 240);
    EXPECT_LT(top[2], 15);
    EXPECT_LT(bottom[0], 15);
    EXPECT_GT(bottom[2], 240);
    // Row 270 is halfway down, where each of the two colours is at about half of 255.
    const auto half = pixel(10, 270);
    EXPECT_NEAR(half[0], 128, 6) << "red fades linearly down the screen";
    EXPECT_NEAR(half[2], 128, 6);
    EXPECT_EQ(middle, (std::array<int, 3>{255, 255, 255}));

    // Setting the field is all that happens here; the next frame has to notice the new colour
    // without being told.
    box.color = {0.0f, 1.0f, 0.0f, 1.0f};
    frame();
    EXPECT_EQ(renderer.stats().reusedFrames, 0) << "a change is drawn in its own frame";
    EXPECT_EQ(pixel(480, 270), (std::array<int, 3>{0, 255, 0}));
    frame();
    EXPECT_EQ(renderer.stats().reusedFrames, 1);
    // Reads back after a frame that drew nothing, so the kept picture must still be there to read.
    EXPECT_EQ(pixel(480, 270), (std::array<int, 3>{0, 255, 0})) << "what a screenshot reads is the kept picture";
}

}  // namespace
}  // namespace eng
