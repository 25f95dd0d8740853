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
#include "support/EngineFixture.h"

#include <cstdlib>
#include <set>

namespace eng {
namespace {

class OffscreenTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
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
    if (const char* keep = std::getenv("IRONSHIFT_SHOWROOM_PNG")) display->SaveScreenshot(keep);
    EXPECT_TRUE(std::filesystem::file_size(path) > 1000);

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
        return sum / (20.0 * w * 3.0);
    };
    RunFor(2.1);
    const std::vector<uint8_t> night = Grab(w, h);
    if (const char* keep = std::getenv("IRONSHIFT_GALAXY_PNG")) display->SaveScreenshot(keep);
    EXPECT_LT(topBrightness(night), topBrightness(day) * 0.5);
}

}  // namespace
}  // namespace eng
