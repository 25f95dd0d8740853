// Shows an object while this behaviour's object is shown (the character screen's showroom camera
// follows its panel, so the showroom is drawn only while someone looks at it).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace content {

class ShowWhileEnabled final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> target;

    void OnEnable() override {
        if (target) target->SetActive(true);
    }
    void OnDisable() override {
        if (target) target->SetActive(false);
    }
};

}  // namespace content
