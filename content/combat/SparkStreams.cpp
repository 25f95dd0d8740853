/*
 * Builds spark sprays whose particles collide with the physics world. SparkStream first installs a
 * global sweep query, then sets up the particle system; when given an object to follow, it also
 * adds EmitWhileShown, which polls that object and starts or stops the emission.
 */
#include "content/combat/SparkStreams.h"

#include "content/city/Layers.h"
#include "engine/particles/ParticleCollision.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace content {

// Compares the wanted state with the current one, so Play and Stop are called on a change and not
// on every frame.
void EmitWhileShown::LateUpdate() {
    auto* sparks = GetComponent<eng::ParticleSystem>();
    if (!sparks) return;
    // An unset reference counts as not firing, and so does a hidden ancestor of the shown object.
    const bool firing = shownWith && shownWith->activeInHierarchy();
    if (firing && !sparks->isEmitting()) sparks->Play(false);
    if (!firing && sparks->isEmitting()) sparks->Stop(false);
}

void UsePhysicsForParticleHits() {
    eng::ParticleCollision::SetQuery([](const eng::Vec3& from, const eng::Vec3& to, float radius, uint32_t layers,
                                        eng::ParticleHit& hit) {
        const eng::Vec3 path = to - from;
        const float length = glm::length(path);
        // A particle that has not moved has no direction, and the division below would be by zero.
        if (length <= 0.0f) return false;
        eng::RaycastHit h;
        // Triggers are ignored, so sparks fly through the grab volumes and other trigger
        // colliders.
        if (!eng::Physics::SphereCast(from, radius, path / length, h, length, layers, eng::QueryTriggerInteraction::Ignore))
            return false;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.object = h.collider ? &h.collider->gameObject() : nullptr;
        return true;
    });
}

eng::GameObject& SparkStream(eng::Transform& muzzle, const eng::Color& color, float speed, float reach, uint32_t hits,
                             eng::GameObject* emitWith) {
    UsePhysicsForParticleHits();
    eng::GameObject& go = eng::GameObject::Create("SparkStream", muzzle);
    go.layer = Layers::Effect;
    auto& sparks = go.AddComponent<eng::ParticleSystem>();
    sparks.main.looping = true;
    // Lifetime sets the reach: the mini gun's 60 m at 90 m/s gives 0.67 s, or about 27 live sparks
    // at 40 per second, well under the cap of 200. The speed must not be zero.
    sparks.main.startLifetime = reach / speed;
    sparks.main.startSpeed = speed;
    sparks.main.startSize = 0.18f;
    sparks.main.startColor = color;
    sparks.main.simulationSpace = eng::ParticleSpace::World;
    sparks.main.maxParticles = 200;
    sparks.emission.rateOverTime = 40.0f;
    sparks.shape.shape = eng::ParticleShape::Cone;
    sparks.shape.angle = 3.0f;
    sparks.shape.radius = 0.1f;
    sparks.collision.enabled = true;
    sparks.collision.radius = 0.15f;
    sparks.collision.collidesWith = hits;
    sparks.renderer.blend = eng::BillboardBlend::Additive;
    if (emitWith) {
        // EmitWhileShown alone starts the stream; otherwise it would also spray when the gun is
        // first shown.
        sparks.main.playOnAwake = false;
        go.AddComponent<EmitWhileShown>().shownWith = *emitWith;
    }
    return go;
}

}  // namespace content
