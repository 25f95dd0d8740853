// The impact effect of an enemy or vehicle that powers fling: dormant (its collider off for
// bodies that are not humanoid, the behaviour disabled) until a flinging receiver enables it,
// then every contact of the flying body sprays its Effect. The kick and the tornado read Effect
// as the body's hit-effect template. Kept in this header alone because the damage receivers of
// the enemies module switch it on and must not depend on the combat library.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

class Effects : public eng::Behaviour {
public:
    eng::Prefab Effect;           ///< impact effect of this body; optional
    eng::Ref<eng::Collider> col;  ///< the body's contact collider; off until flung unless humanoid
    bool isHumanoid = false;      ///< humanoid bodies keep their collider on while dormant

    void Start() override {
        if (!isHumanoid && col) col->SetEnabled(false);
        SetEnabled(false);
    }
    void OnEnable() override {
        if (col) col->SetEnabled(true);
    }
    void OnCollisionEnter(const eng::Collision& collision) override {
        // Contacts reach disabled behaviours too; a dormant body sprays nothing.
        if (!enabled() || !Effect) return;
        for (const eng::ContactPoint& contact : collision.contacts) {
            // The normal's components read as Euler degrees: the sprays fan out oddly, and the
            // effect artwork is made for it.
            eng::Instantiate(Effect, contact.point, eng::QuatFromEuler(contact.normal), &transform());
        }
    }
};

}  // namespace game
