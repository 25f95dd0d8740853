/*
 * Builds a flame emitter and switches it with a boost signal. Update polls the signal each frame
 * and calls Play or Stop only when it differs from burning_, so a steady boost does not restart
 * the particles.
 */
#include "packages/vehicle/ExhaustFlame.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace vehicle {

ExhaustFlame& ExhaustFlame::Create(eng::Transform& parent, const eng::Vec3& localPosition) {
    eng::GameObject& go = eng::GameObject::Create("ExhaustFlame", parent);
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles({0, 180, 0});  // emitters blow along +Z: turn it to face back
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.startLifetime = {0.12f, 0.22f};
    ps.main.startSpeed = {4.0f, 7.0f};
    ps.main.startSize = {0.18f, 0.32f};
    ps.main.startColor = {eng::Color(1.0f, 0.55f, 0.1f, 1.0f), eng::Color(0.3f, 0.5f, 1.0f, 1.0f)};
    // World space leaves emitted particles behind as the car moves on, instead of dragging them
    // along.
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.emission.rateOverTime = 90.0f;
    ps.shape.shape = eng::ParticleShape::Cone;
    ps.shape.radius = 0.05f;
    ps.shape.angle = 8.0f;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.end = 0.2f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.end = {1.0f, 0.3f, 0.1f, 0.0f};
    ps.renderer.blend = eng::BillboardBlend::Additive;
    // Must start stopped to agree with burning_, which begins false; Update would see no change
    // and leave a playing flame on.
    ps.Stop(false);
    return go.AddComponent<ExhaustFlame>();
}

void ExhaustFlame::Awake() { particles_ = GetComponent<eng::ParticleSystem>(); }

void ExhaustFlame::Update() {
    const bool on = boost ? boost() : (boostFlag && *boostFlag);
    if (!particles_) particles_ = GetComponent<eng::ParticleSystem>();
    eng::ParticleSystem* ps = particles_.get();
    // With no particle system burning_ stays untouched, so a boost already running still lights
    // the flame once one is found.
    if (!ps || on == burning_) return;
    burning_ = on;
    if (on) ps->Play(false);
    else ps->Stop(false);
}

}  // namespace vehicle
