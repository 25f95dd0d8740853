// A volume that does one thing the first time a player body is in it while play runs: starts a
// set piece's shot, delivers the depot's bus. A body that lands in it during the level's opening
// sets it off once the objective window has let play begin. Bodies are known by the "Player"
// tag on the collider's object or on the root it belongs to (a car's wheel, a robot's foot).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/levelflow/MainManager.h"

#include <functional>

namespace content {

class PlayerTrigger final : public eng::Behaviour {
public:
    std::function<void()> onEnter;  ///< called once, for the first player body in while play runs
    bool fired = false;             ///< it has been called

    void OnTriggerEnter(eng::Collider& other) override {
        if (IsPlayer(other)) ++inside_;
    }
    void OnTriggerExit(eng::Collider& other) override {
        if (IsPlayer(other) && inside_ > 0) --inside_;
    }
    void Update() override {
        if (fired || inside_ == 0 || !onEnter || !PlayRuns()) return;
        fired = true;
        onEnter();
    }

    /// Not held by the objective window or a stopped game.
    static bool PlayRuns() {
        const game::MainManager* mm = game::MainManager::instance;
        const bool held = mm && mm->objectivePanel && mm->objectivePanel->activeInHierarchy();
        return !held && eng::Time::timeScale > 0.0f;
    }

private:
    static bool IsPlayer(eng::Collider& other) {
        return other.CompareTag("Player") || other.transform().root().gameObject().CompareTag("Player");
    }
    int inside_ = 0;  // player colliders in the volume now
};

}  // namespace content
