// The ears of the scene, usually on the main camera: 3D sources are attenuated and panned
// relative to it. The pause flag and master volume are global, as the game expects them.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {

class AudioListener : public Cloneable<AudioListener, Behaviour> {
public:
    /// Pauses every source (except those that ignore it) while true; survives scene loads. Default false.
    static inline bool pause = false;
    /// Master volume over every source, 0..1. Default 1.
    static inline float volume = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
