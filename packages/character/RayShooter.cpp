/*
 * Turns each accepted trigger pull into one ray and, on a hit, one damage message. Fire refuses
 * while disabled, reloading, empty or between shots; Update ends a reload once its time has
 * passed, and rounds appear only then, all together.
 */
#include "packages/character/RayShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "packages/character/CharacterQueries.h"
#include "packages/character/DamageRecord.h"

namespace character {

void RayShooter::Awake() {
    if (ammo_ < 0) ammo_ = magazine;
}

bool RayShooter::Fire() {
    if (!isActiveAndEnabled() || reloading_) return false;
    if (ammo_ < 0) ammo_ = magazine;
    if (ammo_ == 0) {
        if (autoReload) Reload();
        return false;
    }
    const double now = eng::Time::time;
    if (now < nextShot_) return false;
    // Counted from this shot, not from the last due time: at an interval of 0.2, a shot at 1.05
    // allows the next at 1.25.
    nextShot_ = now + fireInterval;
    --ammo_;
    const eng::Transform& from = muzzle ? *muzzle : transform();
    eng::Transform& self = owner ? *owner : BodyRoot(transform());
    onFire.Invoke();
    eng::RaycastHit hit;
    if (RaycastIgnoringSelf(from.position(), from.forward(), range, layerMask, self, hit)) {
        DamageRecord record;
        record.value = damage;
        record.hitPosition = hit.point;
        record.sender = &self;
        SendDamage(*hit.collider, record);
        onHit.Invoke(hit);
    }
    return true;
}

void RayShooter::Reload() {
    // A second call during a reload must not push its end further back.
    if (reloading_ || ammo_ == magazine) return;
    reloading_ = true;
    reloadDone_ = eng::Time::time + reloadTime;
}

void RayShooter::Update() {
    if (reloading_ && eng::Time::time >= reloadDone_) {
        reloading_ = false;
        ammo_ = magazine;
    }
}

}  // namespace character
