// Keeps a droid asleep until the player comes near: the droid's body is parked, hidden, under
// this sphere trigger; a player body entering wakes it and the sphere then rides along (a
// little wider, so the edge does not flicker); leaving parks the droid again where it stands.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class SphereCollider;
}

namespace game {

class AIActivator : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> targetCharacter;  ///< the droid's body; the activator's parent if empty
    eng::Ref<eng::SphereCollider> sphereCollider;///< its own sphere trigger
    float activeRadius = 0.0f;                  ///< the sphere's radius when first enabled, metres

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    /// Unparks and shows the droid, and rides along on it.
    void Activate();
    /// Parks and hides the droid under the sphere where it stands.
    void Deactivate();
    /// The droid is parked under this activator now.
    bool IsParked() const;

private:
    bool filled_ = false;
};

}  // namespace game
