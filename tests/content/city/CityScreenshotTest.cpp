// The city scene through the real renderer on the offscreen driver, from the street and from
// above. The pictures land in the test's data folder, and in IRONSHIFT_CITY_PNG_DIR when set for
// people to look at; the checks catch an empty or one-colour frame.
#include "content/city/CityScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <set>

namespace content {
namespace {

using namespace eng;

class CityPictures : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = Display::Open({1280, 720, false, "city test", false});
    }
    void TearDown() override {
        engine.reset();
        display.reset();
        test::EngineTest::TearDown();
    }
    /// Distinct colours at 4 bits a channel over a coarse grid, and the share of sky-blue pixels.
    void Measure(int& colours, float& skyShare) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(display->ReadPixels(px, w, h));
        std::set<int> seen;
        int sky = 0, samples = 0;
        for (int y = 0; y < h; y += 8)
            for (int x = 0; x < w; x += 8) {
                const uint8_t* c = &px[(size_t(y) * w + x) * 4];
                seen.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
                sky += c[2] > c[0] + 30 && c[2] > 150;
                ++samples;
            }
        colours = static_cast<int>(seen.size());
        skyShare = static_cast<float>(sky) / static_cast<float>(samples);
    }
    void Save(const char* name) {
        EXPECT_TRUE(display->SaveScreenshot((dataDir->path() / name).string()));
        if (const char* dir = std::getenv("IRONSHIFT_CITY_PNG_DIR")) display->SaveScreenshot(std::string(dir) + "/" + name);
    }
    std::unique_ptr<Display> display;
};

TEST_F(CityPictures, StreetLevelAndFromAbove) {
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    InstallRenderer(*engine, display.get());
    RegisterCityScene();
    SceneManager::LoadScene("city");
    Tick(2);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr) << "the city scene has no main camera";

    // Down an avenue, at the height of a car's roof.
    cam->transform().SetPosition({8.0f, 2.2f, -160.0f});
    cam->transform().SetEulerAngles({2.0f, 8.0f, 0.0f});
    Tick(2);
    Save("city-street.png");
    int colours = 0;
    float sky = 0;
    Measure(colours, sky);
    EXPECT_GT(colours, 40) << "the street view is nearly one colour";
    EXPECT_GT(sky, 0.05f) << "no sky above the street";
    EXPECT_LT(sky, 0.7f) << "no city below the sky";

    // From a helicopter's height over the centre, looking down at the grid.
    cam->transform().SetPosition({-350.0f, 420.0f, -350.0f});
    cam->transform().SetEulerAngles({50.0f, 45.0f, 0.0f});
    Tick(2);
    Save("city-above.png");
    Measure(colours, sky);
    EXPECT_GT(colours, 40);
    EXPECT_LT(sky, 0.3f) << "looking down, the city should fill most of the frame";
}

}  // namespace
}  // namespace content
