// Holds the level's time while the level-start objective window shows: a player reading the
// objective after the landing is not shot at, nothing falls or counts down behind the window,
// and the fight starts where it stood when START is pressed. Placed on the window itself.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ObjectiveHold final : public eng::Behaviour {
public:
    /// Stops scaled time for every frame the window shows (Update runs only then).
    void Update() override;
    /// The window went (START): time runs again.
    void OnDisable() override;

private:
    bool holding_ = false;
};

}  // namespace game
