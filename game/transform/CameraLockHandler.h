// Decides, every frame, whether the robot camera turns freely or locks behind the robot: while
// the player drags the view it is free (and the robot turns with it, unless it is moving
// diagonally or its input is off); two seconds of moving without dragging lock it behind the
// robot again. On the robot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace character {
class CharacterInput;
class FollowCamera;
class ThirdPersonController;
}  // namespace character

namespace eng {
class Animator;
}

namespace game {

class CameraLockHandler final : public eng::Behaviour {
public:
    eng::Ref<character::FollowCamera> gameCamera;         ///< the robot's follow camera
    eng::Ref<character::ThirdPersonController> thirdPerson; ///< found on this object at start
    eng::Ref<eng::Animator> anim;                           ///< found on this object at start
    eng::Ref<character::CharacterInput> _thirdPersonInput;  ///< the robot's input component

    /// Seconds of moving without dragging before the camera locks.
    static constexpr float kLockDelay = 2.0f;

    const eng::OpTable& Ops() const override;
    void Start() override;
    void Update() override;
    /// Locks the camera behind the robot (the timer's end).
    void LockCamera();
};

}  // namespace game
