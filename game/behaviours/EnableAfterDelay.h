// Switches another object on a while after this one is enabled, counting real seconds so a
// paused game does not hold it back. Each enable starts the wait over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game {

class EnableAfterDelay final : public eng::Cloneable<EnableAfterDelay, eng::Behaviour> {
public:
    eng::Ref<eng::GameObject> objToEnable;  ///< shown when the wait ends
    float time = 1.0f;                      ///< real seconds; default 1

    void OnEnable() override {
        StopAllCoroutines();
        StartCoroutine(Hide());
    }

private:
    // Named as the show-after-wait routine has always been known in the scenes. The wait reads
    // `time` as it goes, so a value set just after adding the behaviour to a live object counts.
    eng::Routine Hide() {
        const double shownAt = eng::Time::unscaledTime;
        co_await eng::WaitUntil([this, shownAt] { return eng::Time::unscaledTime - shownAt >= time; });
        if (objToEnable) objToEnable->SetActive(true);
    }
};

}  // namespace game
