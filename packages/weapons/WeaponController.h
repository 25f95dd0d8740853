// The guns of one shooter: a list of weapons, the one in hand, and firing at each weapon's rate
// from its muzzle. A weapon with a bullet prefab fires pooled Bullets; one without is a
// hit-scan ray that damages at once. Each shot plays the fire sound and shows the muzzle flash.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"

#include <functional>
#include <string>
#include <vector>

namespace weapons {

class ObjectPool;

/// One gun's settings.
struct Weapon {
    std::string name = "Weapon";
    float fireRate = 6.0f;                 ///< shots per second; default 6
    int damage = 10;                       ///< points per hit; default 10
    int ammo = -1;                         ///< rounds left; -1 (default): unlimited
    float range = 150.0f;                  ///< metres a hit-scan shot reaches; default 150
    float spread = 0.0f;                   ///< degrees of random scatter about the muzzle axis; default 0
    eng::Prefab bullet;                    ///< the round (with a Bullet); empty: hit-scan
    int poolSize = 16;                     ///< rounds kept for this weapon; default 16
    eng::Ref<eng::Transform> muzzle;       ///< where shots leave, along its forward; empty: the controller's object
    eng::AudioClipRef fireSound;           ///< played once per shot; optional
    eng::Ref<eng::GameObject> flash;       ///< shown for `flashTime` after each shot; optional
    float flashTime = 0.05f;               ///< seconds; default 0.05
};

class WeaponController final : public eng::Behaviour {
public:
    std::vector<Weapon> weapons;           ///< the guns; set before Start
    int currentWeapon = 0;                 ///< index into weapons; default 0
    std::string fireButton;                ///< input button that fires while held ("Fire1"); empty (default): code only
    eng::Ref<eng::GameObject> owner;       ///< named in damage packs and never hit; empty: this object's root
    uint32_t hitMask = eng::Physics::DefaultRaycastLayers;  ///< what shots can hit; default all but "Ignore Raycast"
    /// Called with each hit-scan hit and each bullet hit, after the damage went out.
    std::function<void(const eng::RaycastHit&)> onHit;

    /// Fires the weapon in hand if its rate and ammo allow; true when a shot went out.
    bool Fire();
    /// Same as Fire (the name shooters' scripts call).
    bool FireCurrentWeapon() { return Fire(); }
    /// Takes weapon `index` in hand; out of range is refused with a log line.
    void SelectWeapon(int index);
    /// The next weapon, wrapping around.
    void NextWeapon();
    /// The weapon in hand, or nullptr when the list is empty.
    Weapon* current();
    /// Shots fired since the start.
    int shotsFired() const { return shotsFired_; }

    void Start() override;
    void Update() override;

private:
    void FireRay(Weapon& w, const eng::Vec3& origin, const eng::Vec3& dir);
    void FireBullet(Weapon& w, size_t index, const eng::Vec3& origin, const eng::Quat& rotation);
    eng::GameObject& ownerObject();

    std::vector<eng::Ref<ObjectPool>> pools_;
    std::vector<double> nextShot_;
    std::vector<float> flashLeft_;
    int shotsFired_ = 0;
    bool started_ = false;
};

}  // namespace weapons
