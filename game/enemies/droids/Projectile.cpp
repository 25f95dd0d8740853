#include "game/enemies/droids/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/DamageManager.h"

namespace game {
namespace {

void ShowRenderer(eng::GameObject& go, bool on) {
    if (auto* r = go.GetComponent<eng::MeshRenderer>()) r->SetEnabled(on);
}

}  // namespace

void Projectile::OnEnable() {
    hit = nullptr;
    spawnTime = static_cast<float>(eng::Time::time);
    lifeDistance = 0.0f;
    collided = false;
    ShowRenderer(gameObject(), true);
    if (particleEffect) {
        particleEffect->SetActive(true);
        eng::ParticleSystem::SetLoopRecursive(*particleEffect, true);
    }
}

void Projectile::Update() {
    if (collided) return;
    Move();
    HandleCollision();
    if (!collided && (static_cast<float>(eng::Time::time) - spawnTime > lifeTime || lifeDistance > dist))
        StartCoroutine(Explode());
}

void Projectile::Advance(const eng::Vec3& direction, float distance) {
    transform().SetPosition(transform().position() + direction * distance);
    lifeDistance += distance;
}

void Projectile::Move() { Advance(transform().forward(), speed * eng::Time::deltaTime); }

void Projectile::HandleCollision() {
    if (lifeDistance < kArmingDistance) return;
    collided = false;
    hits = eng::Physics::OverlapSphere(transform().position(), radius, ~ignoreLayers);
    for (eng::Collider* c : hits) {
        if (c->isTrigger()) continue;
        hit = c;
        eng::GameObject& go = c->gameObject();
        if (go.CompareTag("Player")) {
            // Three searches, as the receiver may sit above, below or on the collider's object;
            // one on the object itself is found by all three. The pack form is the one that
            // lowers the player's health (the whole-number form only resyncs it).
            const DamagePack pack{damageAmount, gameObject()};
            if (auto* d = go.GetComponentInParent<DamageManager>()) d->ApplyDamage(pack);
            if (auto* d = go.GetComponentInChildren<DamageManager>()) d->ApplyDamage(pack);
            if (auto* d = go.GetComponent<DamageManager>()) d->ApplyDamage(pack);
        }
        collided = true;
    }
    if (collided) StartCoroutine(Explode());
}

eng::Routine Projectile::Explode() {
    collided = true;
    ShowRenderer(gameObject(), false);
    if (particleEffect) eng::ParticleSystem::SetLoopRecursive(*particleEffect, false);
    if (explosionTemplate) {
        eng::RaycastHit ray;
        const bool struck = eng::Physics::Raycast(transform().position(), transform().forward(), ray, radius, ~ignoreLayers);
        eng::GameObject& burst =
            struck ? eng::Instantiate(explosionTemplate, ray.point, eng::LookRotation(ray.normal, eng::Vector3::up))
                   : eng::Instantiate(explosionTemplate, transform().position(), transform().rotation());
        // The burst rides along with what was hit (a car driving off keeps its smoke).
        if (hit) burst.transform().SetParent(&hit->transform());
    }
    while (particleEffect && particleEffect->activeInHierarchy()) co_await eng::NextFrame();
    gameObject().SetActive(false);
}

}  // namespace game
