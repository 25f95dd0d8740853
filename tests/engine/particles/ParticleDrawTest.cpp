// Particles reach the renderer as billboards when there is a GPU (offscreen Mesa in CI).
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ParticleDrawTest, EveryLiveParticleIsSubmittedOnce) {
    Engine engine(EngineConfig{false, 1, {}});
    auto display = Display::Open(DisplayOptions{320, 200, false, "particles", false});
    // Without a display the test is skipped, not failed, so a machine with no GL still passes the
    // suite.
    if (!display) GTEST_SKIP() << "no GL display here (SDL_VIDEODRIVER=offscreen needs Mesa)";
    Renderer& renderer = engine.AddSystem(std::make_unique<Renderer>(display.get()), kRendererOrder);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    // The camera stands 10 back along z and looks down +Z, its forward axis, at the effect at the
    // origin.
    cam.transform().SetPosition({0, 0, -10});

    GameObject& go = GameObject::Create("Glow");
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, 17}};
    ps.main.looping = false;
    ps.renderer.blend = BillboardBlend::Additive;
    engine.Tick(1.0 / 60.0);
    // Exactly 17, the burst's size, means that no particle was left out or submitted twice.
    EXPECT_EQ(renderer.stats().billboards, 17);
    go.SetActive(false);
    engine.Tick(1.0 / 60.0);
    // The figures are per frame: one more Tick with the object inactive brings the count to zero.
    EXPECT_EQ(renderer.stats().billboards, 0);
}

}  // namespace
}  // namespace eng
