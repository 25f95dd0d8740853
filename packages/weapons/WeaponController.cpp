/*
 * Turns a held button or a direct Fire call into shots. Fire checks the rate and ammo, works out
 * the aim, then takes one of two paths: a weapon with a pool sends out a round carrying the damage
 * settings, and one without casts a ray that damages immediately. Cooldowns, pools and flash
 * timers live in arrays that share their index with weapons. Update fires first and then runs the
 * flash timers down.
 */
#include "packages/weapons/WeaponController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "packages/weapons/Bullet.h"
#include "packages/weapons/DamagePack.h"
#include "packages/weapons/ObjectPool.h"

namespace weapons {

eng::GameObject& WeaponController::ownerObject() {
    if (eng::GameObject* o = owner.get()) return *o;
    return transform().root().gameObject();
}

void WeaponController::Start() {
    // Slot i of each array belongs to weapons[i], so the weapon list must have its final length
    // before this runs.
    pools_.assign(weapons.size(), {});
    nextShot_.assign(weapons.size(), 0.0);
    flashLeft_.assign(weapons.size(), 0.0f);
    for (size_t i = 0; i < weapons.size(); ++i) {
        Weapon& w = weapons[i];
        // ObjectPool::Create refuses sizes below 1, so a poolSize of 0 or less is raised to one
        // round.
        if (w.bullet) pools_[i] = &ObjectPool::Create(w.bullet, std::max(1, w.poolSize));
        if (eng::GameObject* f = w.flash.get()) f->SetActive(false);
    }
    if (!GetComponent<eng::AudioSource>()) {
        auto& source = gameObject().AddComponent<eng::AudioSource>();
        source.playOnAwake = false;
    }
    started_ = true;
}

Weapon* WeaponController::current() {
    if (weapons.empty()) return nullptr;
    // currentWeapon is public and may hold anything; correcting it here lets Fire use it as an
    // index straight after this call.
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weapons.size())) currentWeapon = 0;
    return &weapons[static_cast<size_t>(currentWeapon)];
}

void WeaponController::SelectWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(weapons.size())) {
        eng::Log::Error("WeaponController on \"{}\": no weapon {} (it has {}); keeping {}", gameObject().path(), index,
                        weapons.size(), currentWeapon);
        return;
    }
    currentWeapon = index;
}

void WeaponController::NextWeapon() {
    if (!weapons.empty()) currentWeapon = (currentWeapon + 1) % static_cast<int>(weapons.size());
}

bool WeaponController::Fire() {
    if (!started_) Start();  // fired by code before the first frame
    Weapon* w = current();
    if (!w) return false;
    const size_t i = static_cast<size_t>(currentWeapon);
    // A refused shot changes neither the timer nor the ammo. Negative ammo never equals 0 and is
    // not counted down, which is what makes it unlimited.
    if (eng::Time::time < nextShot_[i] || w->ammo == 0) return false;
    // At 6 shots per second the next one is due about 0.167 s from now. A rate of 0 or less adds
    // no wait.
    nextShot_[i] = eng::Time::time + (w->fireRate > 0.0f ? 1.0 / w->fireRate : 0.0);
    if (w->ammo > 0) --w->ammo;
    ++shotsFired_;

    const eng::Transform& from = w->muzzle ? *w->muzzle : transform();
    eng::Quat aim = from.rotation();
    // A spread of 2 turns the aim by up to 2 degrees either way about each of the muzzle's own x
    // and y axes.
    if (w->spread > 0.0f)
        aim = aim * eng::QuatFromEuler({eng::Random::Range(-w->spread, w->spread), eng::Random::Range(-w->spread, w->spread), 0});
    if (pools_[i]) FireBullet(*w, i, from.position(), aim);
    else FireRay(*w, from.position(), aim * eng::Vector3::forward);

    if (w->fireSound)
        if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(w->fireSound);
    if (eng::GameObject* f = w->flash.get()) {
        f->SetActive(true);
        flashLeft_[i] = w->flashTime;
    }
    return true;
}

void WeaponController::FireRay(Weapon& w, const eng::Vec3& origin, const eng::Vec3& dir) {
    eng::GameObject& shooter = ownerObject();
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(origin, dir, w.range, hitMask, eng::QueryTriggerInteraction::Ignore)) {
        // Passing over the shooter's own hierarchy lets a ray start inside its colliders. The
        // first other hit ends the shot, whether or not a receiver took the damage.
        if (!hit.collider || hit.collider->transform().IsChildOf(shooter.transform())) continue;
        SendDamage(*hit.collider, DamagePack{w.damage, &shooter});
        if (onHit) onHit(hit);
        return;
    }
}

void WeaponController::FireBullet(Weapon& w, size_t index, const eng::Vec3& origin, const eng::Quat& rotation) {
    eng::GameObject* round = pools_[index]->Spawn(origin, rotation);
    if (!round) return;
    // A pooled round still holds the values of its previous shot, so they are written again for
    // each one.
    if (auto* b = round->GetComponent<Bullet>()) {
        b->owner = &ownerObject();
        b->damage = w.damage;
        b->hitMask = hitMask;
        b->onHit = onHit;
    } else {
        eng::Log::Error("WeaponController: the bullet prefab \"{}\" has no Bullet; add one to its root", w.bullet.name);
    }
}

void WeaponController::Update() {
    if (!fireButton.empty() && eng::Input::GetButton(fireButton)) Fire();
    for (size_t i = 0; i < flashLeft_.size() && i < weapons.size(); ++i) {
        // A timer above zero marks a flash in progress. With 0.05 s left and 0.02 s frames it goes
        // to 0.03, 0.01, then below zero, which hides the flash once.
        if (flashLeft_[i] <= 0.0f) continue;
        flashLeft_[i] -= eng::Time::deltaTime;
        if (flashLeft_[i] <= 0.0f)
            if (eng::GameObject* f = weapons[i].flash.get()) f->SetActive(false);
    }
}

}  // namespace weapons
