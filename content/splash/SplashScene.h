// The splash scene "splash" (build index 0): the game's title over a filling loading bar, and the
// ad manager, which lives on from here through every later scene.
#pragma once

namespace content {

/// Seconds per bar of the splash's filler (its fillerSpeed is one bar per this many seconds). One,
/// the filler's own default: a returning launch has nothing more to wait for (the navigation mesh
/// is read in the splash's first frame), and a first launch's bake holds the bar (LoadingBarHold).
inline constexpr float kSplashFillSeconds = 1.0f;

/// Registers "splash" at build index 0.
void RegisterSplashScene();

}  // namespace content
