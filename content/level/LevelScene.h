// The level scene "GamePlayBackUp" (build index 2), which serves every mode and level.
#pragma once

namespace content {

/// Registers "GamePlayBackUp" with the scene manager.
void RegisterLevelScene();

/// Levels built while this is set start play at once, without the story cutscene and the sky
/// dive (tests of play itself). Default false: every normal level opens with the sky dive.
inline bool skipLevelOpening = false;

}  // namespace content
