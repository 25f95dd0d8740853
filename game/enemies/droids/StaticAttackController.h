// The turret's attack: turn the head towards the player within the turret's arc (level only, by
// default) and shoot whenever he is in the weapon's cone.
#pragma once

#include "game/enemies/droids/AIBehaviour.h"

namespace game {

class StaticAttackController : public AIBehaviour {
public:
    bool lockVerticalRotation = true;   ///< turn about the vertical only; default true
    float rotationSpeed = 1.0f;         ///< share of the way turned per second; default 1
    float rotationAngle = 360.0f;       ///< full arc the head may cover around the base, degrees; default 360
    eng::Ref<eng::Transform> head;      ///< what turns

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
