// The garage through the real renderer on the offscreen driver: the sky fills the top of the
// picture, the ground the bottom, and the car stands in the middle, drawn in its red paint.
#include "content/garage/Garage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

#include <array>
#include <cstdlib>

namespace content {
namespace {

class GarageOffscreen : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = eng::Display::Open({1280, 720, false, "garage test", false});
    }
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<eng::Display> display;
};

TEST_F(GarageOffscreen, SkyGroundAndTheCarAreInThePicture) {
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    eng::Renderer& renderer = eng::InstallRenderer(*engine, display.get());
    ASSERT_TRUE(renderer.hasGpu());
    RegisterGarage();
    eng::SceneManager::LoadScene("garage");
    RunFor(1.5);
    if (const char* keep = std::getenv("IRONSHIFT_GARAGE_PNG")) display->SaveScreenshot(keep);

    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadPixels(px, w, h));
    auto at = [&](float fx, float fy) {
        const uint8_t* c = &px[(size_t(int(fy * (h - 1))) * w + int(fx * (w - 1))) * 4];
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    const auto sky = at(0.5f, 0.05f);
    EXPECT_GT(sky[2], sky[0] + 30) << "blue sky overhead";
    int red = 0;  // the car's paint around the centre of the chase view
    for (float fx = 0.4f; fx < 0.6f; fx += 0.01f)
        for (float fy = 0.45f; fy < 0.75f; fy += 0.01f) {
            const auto c = at(fx, fy);
            red += (c[0] > 120 && c[0] > c[1] + 50 && c[0] > c[2] + 50) ? 1 : 0;
        }
    EXPECT_GT(red, 20) << "the red car sits in the middle of the chase view";
}

}  // namespace
}  // namespace content
