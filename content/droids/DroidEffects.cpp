/*
 * Builds the droids' particle effects on one common emitter setup, which each effect then adjusts
 * through the returned reference. Trails and muzzle flashes get a controller set to deactivate
 * them, so they can be shown again; a burst gets one without that setting. Flames and wreck smoke
 * loop with no controller and start inactive, so their owner decides when they show and stop.
 */
#include "content/droids/DroidEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "game/Layers.h"
#include "game/enemies/droids/ParticleSystemController.h"

namespace content::DroidEffects {
namespace {

// Lifetime, speed and size are the upper ends of ranges: a lifetime of 0.3 gives particles living
// 0.18 to 0.3 seconds. The defaults are additive blending and shrinking to 0.15 of the starting
// size, so an effect that wants otherwise must override them after this call.
eng::ParticleSystem& Emitter(eng::GameObject& go, const eng::Color& a, const eng::Color& b, float lifetime, float speed,
                             float size, bool loop, float duration) {
    go.layer = game::Layers::Effect;
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.looping = loop;
    ps.main.duration = duration;
    ps.main.startLifetime = {lifetime * 0.6f, lifetime};
    ps.main.startSpeed = {speed * 0.4f, speed};
    ps.main.startSize = {size * 0.6f, size};
    ps.main.startColor = {a, b};
    // In world space, particles stay where they were emitted while the emitter moves on, which is
    // what draws a trail behind a flying shot.
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.shape.shape = eng::ParticleShape::Sphere;
    ps.shape.radius = size * 0.3f;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.end = 0.15f;
    ps.renderer.blend = eng::BillboardBlend::Additive;
    return ps;
}

}  // namespace

eng::GameObject& Trail(eng::Transform& parent, const eng::Color& color, float size) {
    eng::GameObject& go = eng::GameObject::Create("Trail", parent);
    // A short cycle: once looping is switched off at the burst, emission ends within it.
    auto& ps = Emitter(go, color, {1, 1, 1, 0.8f}, 0.3f, 0.4f, size, true, 0.2f);
    ps.emission.rateOverTime = 70.0f;
    auto& end = go.AddComponent<game::ParticleSystemController>();
    end.OnlyDeactivate = true;
    end.checkFrequency = 0.2f;
    return go;
}

// The factory keeps the `name` pointer, not a copy of the text, so the string must outlive the
// prefab; a literal does. Size scales the speed and size of the sparks but not their number or
// timing: 1.2 gives sparks of up to 1.32 at a speed of up to 8.4.
eng::Prefab Burst(const char* name, const eng::Color& color, float size) {
    return {name, [name, color, size]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create(name);
                auto& ps = Emitter(go, color, {1, 0.95f, 0.7f, 1}, 0.55f, 7.0f * size, 1.1f * size, false, 0.4f);
                // With no steady rate, the particles come only from the single burst at time zero.
                ps.emission.rateOverTime = 0.0f;
                ps.emission.bursts = {{0.0f, 36}};
                eng::GameObject& smoke = eng::GameObject::Create("Smoke", go.transform());
                auto& puff = Emitter(smoke, {0.35f, 0.33f, 0.32f, 0.7f}, {0.2f, 0.2f, 0.2f, 0.5f}, 1.0f, 1.5f, 1.6f * size, false, 0.4f);
                // Additive light cannot darken what is behind it, so smoke needs alpha blending;
                // it also swells to twice its size where the sparks shrink.
                puff.renderer.blend = eng::BillboardBlend::Alpha;
                puff.sizeOverLifetime.end = 2.0f;
                puff.emission.rateOverTime = 0.0f;
                puff.emission.bursts = {{0.0f, 10}};
                go.AddComponent<game::ParticleSystemController>().checkFrequency = 0.5f;
                return go;
            }};
}

eng::GameObject& MuzzleFlash(eng::Transform& parent, const eng::Color& color) {
    eng::GameObject& go = eng::GameObject::Create("MuzzleFlash", parent);
    auto& ps = Emitter(go, color, {1, 1, 0.9f, 1}, 0.12f, 2.0f, 0.7f, false, 0.1f);
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, 12}};
    auto& end = go.AddComponent<game::ParticleSystemController>();
    end.OnlyDeactivate = true;
    end.checkFrequency = 0.15f;
    go.SetActive(false);
    return go;
}

eng::GameObject& Flames(eng::Transform& parent) {
    eng::GameObject& go = eng::GameObject::Create("Flames", parent);
    go.transform().SetLocalPosition({0, 0.8f, 0});
    auto& ps = Emitter(go, {1, 0.55f, 0.1f, 1}, {1, 0.2f, 0.05f, 1}, 0.8f, 2.5f, 1.1f, true, 1.0f);
    ps.emission.rateOverTime = 45.0f;
    ps.shape.shape = eng::ParticleShape::Cone;
    ps.shape.angle = 15.0f;
    go.transform().SetLocalEulerAngles({-90, 0, 0});  // the cone points up
    go.SetActive(false);
    return go;
}

eng::GameObject& Smoke(eng::Transform& parent) {
    eng::GameObject& go = eng::GameObject::Create("WreckSmoke", parent);
    go.transform().SetLocalPosition({0, 1.2f, 0});
    // The same turn as for the flames, so that the smoke's cone points up too.
    go.transform().SetLocalEulerAngles({-90, 0, 0});
    auto& ps = Emitter(go, {0.25f, 0.24f, 0.23f, 0.75f}, {0.12f, 0.12f, 0.12f, 0.6f}, 2.2f, 2.0f, 1.8f, true, 1.0f);
    ps.renderer.blend = eng::BillboardBlend::Alpha;
    ps.emission.rateOverTime = 14.0f;
    ps.shape.shape = eng::ParticleShape::Cone;
    ps.sizeOverLifetime.end = 2.5f;
    go.SetActive(false);
    return go;
}

}  // namespace content::DroidEffects
