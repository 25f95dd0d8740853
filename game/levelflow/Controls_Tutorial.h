// The first-play controls tutorial: three lessons, each revealing an on-screen control and its
// instruction and waiting until the player has used it (hold fire, swipe right, steer right),
// with two seconds of game time between them; then the level manager's completion routine,
// which ends a tutorial run in the menu. The enemy robots inside the tutorial area fight only
// during the fire lesson.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class MainManager;

class Controls_Tutorial {
public:
    /// Scaled seconds before each lesson and before the end; 2.
    static constexpr float kStepWait = 2.0f;
    /// How far the look and move axes must go to the right; 0.1.
    static constexpr float kAxisThreshold = 0.1f;

    /// Lesson 1: the fire button is held.
    static bool FireHeld();
    /// Lesson 2: a swipe to the right on the look pad.
    static bool LookedRight();
    /// Lesson 3: steering or walking to the right.
    static bool SteeredRight();

    /// The tutorial as a routine of `mm` (started on it, so it ends with it). Expects at least
    /// three PlayerCanvasBtns and TutorialObjects; missing entries are skipped with an error line.
    static eng::Routine Play(MainManager& mm);
};

}  // namespace game
