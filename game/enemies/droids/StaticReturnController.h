// The turret's way home: it powers down and its head turns back to where it looked when built.
#pragma once

#include "game/enemies/droids/AIBehaviour.h"

namespace game {

class StaticReturnController : public AIBehaviour {
public:
    float rotationSpeed = 1.0f;          ///< share of the way turned per second; default 1
    eng::Ref<eng::Transform> head;       ///< what turns back
    eng::Quat defaultRotation{1, 0, 0, 0};///< the head's local rotation when created

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
