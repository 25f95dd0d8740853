// Plays the selection screen's timeline at a chosen speed.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class PlayableDirector;
}

namespace game {

class PlayerSelection_cutSceneScript final : public eng::Behaviour {
public:
    eng::Ref<eng::PlayableDirector> CurrentCutScene;  ///< the timeline of this object, taken on Awake
    double CutScenePlaySpeed = 1.0;                   ///< playback speed; default 1

    void Awake() override;
    void OnEnable() override;
    /// Rebuilds the timeline's graph and plays it at CutScenePlaySpeed.
    void Play();
    const eng::OpTable& Ops() const override;
};

}  // namespace game
