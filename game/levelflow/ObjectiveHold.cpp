#include "game/levelflow/ObjectiveHold.h"

#include "engine/core/Time.h"

namespace game {

void ObjectiveHold::Update() {
    // Every frame rather than once: the window is shown by the landing's routine, after this
    // frame's Update, and nothing behind it may take a step in between.
    eng::Time::timeScale = 0.0f;
    holding_ = true;
}

void ObjectiveHold::OnDisable() {
    if (!holding_) return;
    holding_ = false;
    eng::Time::timeScale = 1.0f;
}

}  // namespace game
