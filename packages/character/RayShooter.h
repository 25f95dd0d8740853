// The built-in gun: an instant ray from its muzzle that sends "ApplyDamage" with a DamageRecord
// to the first solid collider it meets (never its holder's own). Magazine, fire interval and
// reload time make it behave like a simple rifle; enough for targets and AI fighters.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Physics.h"
#include "packages/character/CharacterEvent.h"
#include "packages/character/IShooterWeapon.h"

#include <cstdint>

namespace character {

class RayShooter : public eng::Cloneable<RayShooter, eng::Behaviour>, public IShooterWeapon {
public:
    float damage = 10.0f;           ///< points per hit; default 10
    float range = 100.0f;           ///< metres; default 100
    float fireInterval = 0.2f;      ///< seconds between shots; default 0.2
    int magazine = 30;              ///< rounds a full magazine holds; default 30
    float reloadTime = 1.5f;        ///< seconds; default 1.5
    bool autoReload = true;         ///< pulling the trigger on an empty magazine reloads; default true
    uint32_t layerMask = eng::Physics::DefaultRaycastLayers;  ///< what the ray hits; default all but layer 2
    eng::Ref<eng::Transform> muzzle;  ///< ray start and direction (forward); default this object
    eng::Ref<eng::Transform> owner;   ///< the holder: not hit, and the record's sender; default the body carrying the gun (BodyRoot)

    Event<> onFire;                        ///< every shot, hit or miss
    Event<const eng::RaycastHit&> onHit;   ///< the shot met a collider (valid during the call)

    bool Fire() override;
    void Reload() override;
    int ammo() const override { return ammo_; }
    int magazineSize() const override { return magazine; }
    bool isReloading() const override { return reloading_; }

    void Awake() override;
    void Update() override;

private:
    int ammo_ = -1;  // -1: fill on Awake
    bool reloading_ = false;
    double reloadDone_ = 0;
    double nextShot_ = 0;
};

}  // namespace character
