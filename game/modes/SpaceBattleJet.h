// An enemy jet of the spaceship battles: it circles its patrol point high over the city, and
// whenever the player's body is within range it turns its gun on it and fires in bursts. It
// flies on a kinematic body (its path is its own, not pushed about by hits); its damage receiver
// reports it once it is shot down.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace weapons {
class WeaponController;
}

namespace game {

class SpaceBattleJet final : public eng::Behaviour {
public:
    eng::Vec3 patrolCentre{0, 80, 0};  ///< the point it circles
    float radius = 100.0f;             ///< metres from the centre; default 100
    float speed = 25.0f;               ///< metres per second along the circle; default 25
    float bob = 12.0f;                 ///< metres it rises and falls about the centre's height; default 12
    float angle = 0.0f;                ///< where on the circle it is, radians; its start sets where it begins
    bool clockwise = false;            ///< direction round the circle; default anticlockwise (seen from above)
    float fireRange = 220.0f;          ///< metres within which it shoots at the player; default 220
    eng::Ref<weapons::WeaponController> gun;  ///< its gun; fired by code
    eng::Ref<eng::Transform> muzzle;   ///< turned on the player before each shot

    /// Where on its path it is at `a` radians (and the matching time for the bob).
    eng::Vec3 PathPoint(float a) const;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
