// Switches another object on a while after this one is enabled, counting real seconds so a
// paused game does not hold it back. Each enable starts the wait over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

class EnableAfterDelay final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> objToEnable;
    float time = 1.0f;  ///< seconds

    void OnEnable() override {
        shownAt_ = -1.0;
        fired_ = false;
    }
    void Update() override {
        if (fired_) return;
        if (shownAt_ < 0) shownAt_ = eng::Time::unscaledTime;
        if (eng::Time::unscaledTime - shownAt_ < time) return;
        fired_ = true;
        if (objToEnable) objToEnable->SetActive(true);
    }

private:
    double shownAt_ = -1.0;
    bool fired_ = false;
};

}  // namespace game
