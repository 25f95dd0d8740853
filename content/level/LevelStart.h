// Starts play: the bodies are handed over and the mode's forms set up, with the form music.
// The scene event after the sky dive's landing, or at once in a run without the opening.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class LevelStart final : public eng::Behaviour {
public:
    /// The sky dive's landing has already started the level manager; only the forms remain.
    /// Default false: this starts both.
    bool openedBySkyDive = false;

    void Start() override;
};

}  // namespace content
