/*
 * Assembles the celebration as one root object with three firework emitters and a confetti emitter
 * beneath it. The fireworks share one recipe and differ in index and colours, while the confetti
 * is set up separately as a steady fall.
 */
#include "content/skies/VictoryCelebration.h"

#include "engine/particles/ParticleSystem.h"

#include <string>

namespace content {
namespace {

using eng::Color;

void Firework(eng::Transform& parent, int i, const Color& a, const Color& b) {
    eng::GameObject& go = eng::GameObject::Create("Fireworks" + std::to_string(i), parent);
    // Spreads the emitters sideways and upwards: indices 0, 1 and 2 land at x -12, 0 and 12, and
    // at heights 25, 29 and 33.
    go.transform().SetLocalPosition({(static_cast<float>(i) - 1.0f) * 12.0f, 25.0f + static_cast<float>(i) * 4.0f, 20.0f});
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.duration = 1.6f + 0.3f * static_cast<float>(i);  // staggered, so bursts never sync up
    ps.main.startLifetime = {1.0f, 1.8f};
    ps.main.startSpeed = {8.0f, 14.0f};
    ps.main.startSize = {0.3f, 0.6f};
    ps.main.startColor = {a, b};
    ps.main.gravityModifier = 0.25f;
    ps.main.simulationSpace = eng::ParticleSpace::World;
    // With no continuous rate, the particles come only from the burst: 120 at once, 0.1 s into the
    // cycle.
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.1f, 120}};
    ps.shape.shape = eng::ParticleShape::Sphere;
    ps.shape.radius = 0.5f;
    ps.colorOverLifetime.enabled = true;
    // Fades the alpha to zero, so sparks die away instead of popping out.
    ps.colorOverLifetime.end = {1, 1, 1, 0};
    ps.renderer.blend = eng::BillboardBlend::Additive;
}

}  // namespace

eng::GameObject& MakeVictoryCelebration() {
    eng::GameObject& root = eng::GameObject::Create("VictoryCelebration");
    Firework(root.transform(), 0, {1.0f, 0.3f, 0.2f}, {1.0f, 0.8f, 0.2f});
    Firework(root.transform(), 1, {0.3f, 0.6f, 1.0f}, {0.8f, 0.3f, 1.0f});
    Firework(root.transform(), 2, {0.3f, 1.0f, 0.4f}, {1.0f, 1.0f, 0.6f});
    eng::GameObject& confetti = eng::GameObject::Create("Confetti", root.transform());
    confetti.transform().SetLocalPosition({0, 18.0f, 8.0f});
    confetti.transform().SetLocalEulerAngles({90, 0, 0});  // the box emits along +Z: point it down
    auto& ps = confetti.AddComponent<eng::ParticleSystem>();
    ps.main.duration = 4.0f;
    ps.main.startLifetime = {4.0f, 6.0f};
    ps.main.startSpeed = {0.5f, 2.0f};
    ps.main.startSize = {0.15f, 0.3f};
    ps.main.startRotation = {0.0f, 360.0f};
    ps.main.startColor = {Color{1.0f, 0.2f, 0.4f}, Color{0.2f, 0.8f, 1.0f}};
    ps.main.gravityModifier = 0.08f;
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.emission.rateOverTime = 80.0f;
    ps.shape.shape = eng::ParticleShape::Box;
    // With the box pitched by 90 degrees, its 30 by 20 face lies level and the thin 0.5 side is
    // the vertical one, making a flat sheet overhead.
    ps.shape.boxSize = {30.0f, 20.0f, 0.5f};
    return root;
}

}  // namespace content
