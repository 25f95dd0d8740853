// The base of droid weapons: a firing cone and range, a cooldown between shots, an optional
// pitch towards the target, and the shot itself as a routine of the weapon kind.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/enemies/droids/IWeapon.h"

namespace eng {
class Animator;
}

namespace game {

class WeaponAI : public eng::Behaviour, public IWeapon {
public:
    eng::Ref<eng::Transform> weaponTransform; ///< muzzle axis for range tests and aiming; own transform if empty
    float cooldown = 2.0f;                    ///< seconds between shots; default 2
    bool seek = false;                        ///< pitch the weapon towards the target
    float seekSpeed = 0.0f;                   ///< kept as a setting; the aim is set at once
    float seekMaxAngle = 30.0f;               ///< greatest pitch up or down, degrees
    eng::Ref<eng::Animator> animator;         ///< receives the trigger "fire"; optional
    float rangeMax = 1000.0f;                 ///< farthest target distance, metres; default 1000
    float rangeMin = 1.0f;                    ///< nearest target distance, metres; default 1
    float fov = 180.0f;                       ///< full firing cone, degrees; default 180
    bool isFiring = false;                    ///< a shot's routine is running
    float lastFireTime = 0.0f;                ///< game time of the last shot; minus cooldown at first

    void Awake() override;

    float fovDegrees() const override { return fov; }
    float minRange() const override { return rangeMin; }
    float maxRange() const override { return rangeMax; }
    bool CanFire() override { return !isFiring; }
    bool IsInRange(eng::Transform& target) override;
    void Fire() override;
    void Seek(eng::Transform& target) override;
    bool IsCoolingDown() const;

protected:
    virtual void OnAwake() {}
    virtual eng::Routine FireRoutine();
};

}  // namespace game
