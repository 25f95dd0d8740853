/*
 * Moves a round one ray-tested stretch per physics step and brings ray hits, collisions and
 * trigger entries together in Hit, which sends damage, spawns the effect, calls onHit and
 * finishes. hitCount_ is the guard they share: once it is above zero the other paths return, so
 * one flight deals damage once. OnEnable clears it and the age, readying a reused bullet.
 */
#include "packages/weapons/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "packages/weapons/DamagePack.h"
#include "packages/weapons/PooledObject.h"

namespace weapons {

void Bullet::OnEnable() {
    age_ = 0.0f;
    hitCount_ = 0;
}

bool Bullet::IsOwners(const eng::Collider& c) const {
    eng::GameObject* o = owner.get();
    return o && c.transform().IsChildOf(o->transform());
}

void Bullet::FixedUpdate() {
    if (hitCount_ > 0) return;
    const float dt = eng::Time::fixedDeltaTime;
    age_ += dt;
    eng::Transform& t = transform();
    const eng::Vec3 from = t.position();
    const eng::Vec3 dir = t.forward();
    // At 120 metres per second and a 0.02 second step, the ray covers 2.4 metres.
    const float step = speed * dt;
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(from, dir, step, hitMask, triggers)) {
        if (!hit.collider || IsOwners(*hit.collider) || hit.collider->transform().IsChildOf(t)) continue;
        Hit(*hit.collider, hit.point, hit.normal, hit.distance);
        return;
    }
    t.SetPosition(from + dir * step);
    // Tested after the move, so the last stretch is still flown and can still hit.
    if (age_ >= lifetime) Finish();
}

void Bullet::OnCollisionEnter(const eng::Collision& collision) {
    if (hitCount_ > 0 || !collision.collider || IsOwners(*collision.collider)) return;
    // Without contact points, the bullet's own position and reversed heading stand in.
    const eng::Vec3 point = collision.contacts.empty() ? transform().position() : collision.contacts[0].point;
    const eng::Vec3 normal = collision.contacts.empty() ? -transform().forward() : collision.contacts[0].normal;
    Hit(*collision.collider, point, normal, 0.0f);
}

void Bullet::OnTriggerEnter(eng::Collider& other) {
    if (hitCount_ > 0 || triggers != eng::QueryTriggerInteraction::Collide || IsOwners(other)) return;
    Hit(other, transform().position(), -transform().forward(), 0.0f);
}

void Bullet::Hit(eng::Collider& c, const eng::Vec3& point, const eng::Vec3& normal, float distance) {
    // Counted before damage goes out, so a collision or trigger event raised by the calls below
    // finds the guard already set.
    ++hitCount_;
    eng::RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = &c.transform();
    SendDamage(c, DamagePack{damage, owner});
    if (impactEffect) {
        eng::GameObject& fx = eng::Instantiate(impactEffect, point, eng::LookRotation(normal), nullptr);
        eng::Destroy(fx, impactLifetime);
    }
    if (onHit) onHit(hit);
    Finish();
}

void Bullet::Finish() {
    if (auto* pooled = GetComponent<PooledObject>()) pooled->Despawn();
    else gameObject().SetActive(false);
}

}  // namespace weapons
