/*
 * Each attack first finds a weapon, then either reloads an empty one or aims and fires. The aim is
 * set just before Fire so that the shot uses the new direction. The animation follows only when
 * Fire reports success.
 */
#include "packages/character/AIShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "packages/character/IShooterWeapon.h"

namespace character {

AIShooter::AIShooter() {
    attackRange = 15.0f;
    attackInterval = 0.5f;
    needsLineOfSight = true;
}

// A null weapon, or one that is not a Component, leaves the reference empty, so weapon() searches
// the object again.
void AIShooter::SetWeapon(IShooterWeapon* weapon) { weapon_ = dynamic_cast<eng::Component*>(weapon); }

IShooterWeapon* AIShooter::weapon() const {
    if (eng::Component* c = weapon_.get()) return dynamic_cast<IShooterWeapon*>(c);
    return gameObject().GetComponentInChildren<IShooterWeapon>();
}

void AIShooter::Attack(eng::Transform& target) {
    IShooterWeapon* w = weapon();
    if (!w) {
        if (!warnedNoWeapon_)
            eng::Log::Warn("AIShooter on '{}' has no weapon: put an IShooterWeapon (a RayShooter) on it or below, or SetWeapon",
                           gameObject().name);
        warnedNoWeapon_ = true;
        return;
    }
    // Reloading uses up this attack; the next attempt comes an attackInterval later.
    if (w->ammo() == 0) {
        w->Reload();
        return;
    }
    eng::Transform* aim = aimPivot.get();
    if (!aim)
        if (auto* c = dynamic_cast<eng::Component*>(w)) aim = &c->transform();
    if (aim) aim->LookAt(AimPoint(target));
    if (w->Fire()) SetAnimTrigger("shoot");
}

}  // namespace character
