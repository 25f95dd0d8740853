// A hint arrow that goes away by itself: each time it is shown it hides again after 10 seconds
// of game time (a fresh 10 seconds every time).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class DisablePointer final : public eng::Behaviour {
public:
    /// Scaled seconds the hint stays up; 10.
    static constexpr float kShowSeconds = 10.0f;

    void OnEnable() override;
    eng::Routine HideLater();
};

}  // namespace game
