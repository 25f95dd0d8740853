// The splash scene "splash" (build index 0): the game's title over a filling loading bar, and the
// ad manager, which lives on from here through every later scene.
#pragma once

namespace content {

/// Seconds per bar of the splash's filler (its fillerSpeed is one bar per this many seconds). The
/// splash's one-second wait before the bar starts is time enough for a returning launch's work (the
/// menu is built behind it, MenuPreload; the navigation mesh is read in its first frame), so the
/// bar only sweeps across once it starts; a first launch's bake holds it (LoadingBarHold). The
/// splash lasts the same number of frames on every machine: whatever of the menu is not built when
/// the bar is full is built in the frame that opens it.
inline constexpr float kSplashFillSeconds = 0.25f;

/// Registers "splash" at build index 0.
void RegisterSplashScene();

}  // namespace content
