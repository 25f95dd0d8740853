// The relay at the end of a health portal's cutscene: the robot and its controls come back.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CutSceneEvents final : public eng::Behaviour {
public:
    const eng::OpTable& Ops() const override;

    /// The healing cutscene's last frame.
    void HealthCutsceneEnd();
};

}  // namespace game
