// Reverse playback of a timeline: the teleport portal plays its timeline backwards to undo it.
// The routine runs on the persistent host (ExtentionObject), not on the caller, so it is not
// cut short when the caller is hidden; it ends by itself if the timeline's scene goes first.
#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class TimelineExtention {
public:
    /// What the reverse playback waits between frames: one frame.
    static constexpr eng::NextFrame _framewait{};

    /// Plays `timeline` from its end back to 0 at game-time speed, whatever point it was at,
    /// then restores its update mode and stops it. Runs on ExtentionObject's host (made here,
    /// with a warning, when the app did not create it). Returns the routine's handle.
    static eng::Coroutine ReversePlay(eng::PlayableDirector& timeline);

    /// The routine itself; ends early when the timeline is destroyed.
    static eng::Routine ReversePlayRoutine(eng::Ref<eng::PlayableDirector> timeline);
};

}  // namespace game
