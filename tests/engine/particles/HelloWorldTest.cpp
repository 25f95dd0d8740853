// Particles in one short story: a spark burst flies, falls and is gone.
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

class ParticlesHelloWorld : public EngineTest {};

TEST_F(ParticlesHelloWorld, ASparkBurstFliesAndFades) {
    GameObject& go = GameObject::Create("Sparks");
    go.transform().SetPosition({0, 5, 0});
    ParticleSystem& sparks = go.AddComponent<ParticleSystem>();
    sparks.main.looping = false;
    sparks.main.duration = 0.2f;
    // Lifetimes of 0.5 to 0.8 fix the checkpoints below: after about 0.4 seconds not even the
    // shortest-lived spark is due to go, and after about 0.9 the longest-lived is gone. With the
    // rate at zero, the burst is the only source, so the count is exactly 40.
    sparks.main.startLifetime = MinMaxFloat(0.5f, 0.8f);
    sparks.main.gravityModifier = 1.0f;
    sparks.emission.rateOverTime = 0.0f;
    sparks.emission.bursts = {{0.0f, 40}};
    sparks.shape.shape = ParticleShape::Sphere;
    sparks.renderer.blend = BillboardBlend::Additive;

    Tick();
    EXPECT_EQ(sparks.particleCount(), 40);
    RunFor(0.4);
    EXPECT_TRUE(sparks.IsAlive());
    RunFor(0.5);
    EXPECT_FALSE(sparks.IsAlive());
    EXPECT_FALSE(sparks.isPlaying());
}

}  // namespace
}  // namespace eng::test
