// Vertical motion from the animation: each animation step raises the object by the animator's
// "speed" parameter (metres per second; negative lowers it). Horizontal position is left alone.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "packages/character/ThirdPersonController.h"

namespace game {

class RootMotionScript : public eng::Behaviour {
public:
    eng::Ref<character::ThirdPersonController> mycontroller;  ///< taken from this object at start
    eng::Ref<eng::Animator> animator;                         ///< taken from this object at start

    void Start() override {
        mycontroller = GetComponent<character::ThirdPersonController>();
        animator = GetComponent<eng::Animator>();
    }
    void OnAnimatorMove() override {
        if (!animator) return;
        transform().SetPosition(transform().position() + eng::Vec3{0, animator->GetFloat("speed") * eng::Time::deltaTime, 0});
    }
};

}  // namespace game
