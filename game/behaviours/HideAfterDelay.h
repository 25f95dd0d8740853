// Hides its object a while after it is shown: kill pop-ups, notices, hints.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class HideAfterDelay : public eng::Behaviour {
public:
    float delay = 1.5f;             ///< seconds shown; default 1.5
    bool useRealTime = true;        ///< counts real seconds, so it also hides on a stopped game; default on

    void OnEnable() override { shownAt_ = -1.0; }
    void Update() override {
        const double now = useRealTime ? eng::Time::unscaledTime : eng::Time::time;
        if (shownAt_ < 0) shownAt_ = now;
        if (now - shownAt_ >= delay) gameObject().SetActive(false);
    }

private:
    double shownAt_ = -1.0;
};

}  // namespace game
