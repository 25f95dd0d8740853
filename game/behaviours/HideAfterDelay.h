// Hides its object a while after it is shown: kill pop-ups, notices, hints, and the wind of the
// robot's fall from the spaceship, which also ends a fall that never touched ground. It counts
// real seconds, so a pop-up shown on a stopped game still goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/transform/FallCamHandler.h"
#include "game/transform/TransformHandler.h"

namespace game {

class HideAfterDelay final : public eng::Cloneable<HideAfterDelay, eng::Behaviour> {
public:
    float time = 1.5f;      ///< real seconds shown; default 1.5
    bool isCustom = false;  ///< when it hides, the robot's fall counts as over too; default off

    /// Each show starts the wait over; an earlier wait is dropped.
    void OnEnable() override {
        StopAllCoroutines();
        StartCoroutine(Hide());
    }

private:
    // The wait reads `time` as it goes, so content that sets it just after adding the behaviour
    // to a live object is obeyed.
    eng::Routine Hide() {
        const double shownAt = eng::Time::unscaledTime;
        co_await eng::WaitUntil([this, shownAt] { return eng::Time::unscaledTime - shownAt >= time; });
        if (isCustom)
            if (TransformHandler* th = TransformHandler::instance; th && th->fallHandler) th->fallHandler->FallCompleted();
        gameObject().SetActive(false);
    }
};

}  // namespace game
