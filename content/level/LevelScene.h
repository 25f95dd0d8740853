// The level scene "GamePlayBackUp" (build index 2), which serves every mode and level.
#pragma once

namespace content {

/// Registers "GamePlayBackUp" with the scene manager.
void RegisterLevelScene();

}  // namespace content
