// A part of a wreck: shown with its wreck, it drops away from the car body and is gone after
// 1.5 seconds.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/NamedOps.h"
#include "engine/core/Prefab.h"

namespace game {

class CarDestructionScript : public eng::Cloneable<CarDestructionScript, eng::Behaviour> {
public:
    static constexpr float kLifetime = 1.5f;  ///< seconds a loose part lasts

    void OnEnable() override {
        transform().SetParent(nullptr, true);
        eng::Destroy(gameObject(), kLifetime);
    }
    /// Animation event: the part's animation stops driving it.
    void DisableAnimator() {
        if (auto* anim = GetComponent<eng::Animator>()) anim->SetEnabled(false);
    }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("DisableAnimator", &CarDestructionScript::DisableAnimator)};
        return table;
    }
};

}  // namespace game
