/*
 * Applies a radial blast in two stages: one overlap query gathers what is in reach, then the
 * gathered bodies are pushed and the receivers damaged. The lists reached_ and pushed_ are scratch
 * space, cleared at the start of each blast. Showing the object can set off the blast and starts
 * the timer that ends in Finish.
 */
#include "packages/weapons/Explosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/weapons/DamagePack.h"
#include "packages/weapons/PooledObject.h"

#include <algorithm>
#include <cmath>

namespace weapons {

// Falloff is rounded to the nearest point: radius 6 and damage 100 give 50 at 3 m, while 5.99 m
// gives about 0.17 and so 0. The radius test also keeps the division away from zero.
int Explosion::DamageAt(float distance) const {
    if (radius <= 0.0f || distance >= radius) return 0;
    return static_cast<int>(std::lround(static_cast<float>(damage) * (1.0f - std::max(distance, 0.0f) / radius)));
}

void Explosion::OnEnable() {
    if (explodeOnEnable) Explode();
    CancelInvoke("Finish");
    if (lifetime > 0.0f) Invoke("Finish", lifetime);
}

int Explosion::Explode() {
    const eng::Vec3 centre = transform().position();
    reached_.clear();
    pushed_.clear();
    for (eng::Collider* c : eng::Physics::OverlapSphere(centre, radius, layerMask, eng::QueryTriggerInteraction::Ignore)) {
        if (c->transform().IsChildOf(transform())) continue;
        eng::Rigidbody* body = c->attachedRigidbody();
        eng::GameObject* target = body ? &body->gameObject() : &c->gameObject();
        const float d = eng::Distance(c->ClosestPoint(centre), centre);
        // Colliders of one body share an entry that keeps the nearest: hits at 4 m and 2 m leave 2
        // m, worth 67 points by default.
        auto it = std::find_if(reached_.begin(), reached_.end(), [&](const Reached& r) { return r.target == target; });
        if (it == reached_.end()) reached_.push_back({target, c, d});
        else if (d < it->distance) *it = {target, c, d};
        // Kinematic bodies get no push but stay in reached_, so they still take damage.
        if (body && !body->isKinematic() && std::find(pushed_.begin(), pushed_.end(), body) == pushed_.end())
            pushed_.push_back(body);
    }
    // Push first: a receiver that dies of the damage may hide its body.
    for (eng::Rigidbody* body : pushed_)
        body->AddExplosionForce(force, centre, radius, upwardsModifier, eng::ForceMode::Impulse);
    int damaged = 0;
    for (const Reached& r : reached_) {
        const int points = DamageAt(r.distance);
        if (points > 0 && SendDamage(*r.nearest, DamagePack{points, owner})) ++damaged;
    }
    for (eng::ParticleSystem* ps : gameObject().GetComponentsInChildren<eng::ParticleSystem>()) ps->Play(false);
    if (auto* sound = GetComponent<eng::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
    return damaged;
}

void Explosion::Finish() {
    if (auto* pooled = GetComponent<PooledObject>()) pooled->Despawn();
    else eng::Destroy(gameObject());
}

const eng::OpTable& Explosion::Ops() const {
    static const eng::OpTable table{eng::Op("Finish", &Explosion::Finish), eng::Op("Explode", &Explosion::Explode)};
    return table;
}

}  // namespace weapons
