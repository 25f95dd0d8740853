// The level scene "GamePlayBackUp" (build index 2), which serves every mode and level.
#pragma once

#include "game/levelflow/Session.h"

namespace content {

/// Registers "GamePlayBackUp" with the scene manager.
void RegisterLevelScene();

/// The level flow's switch for starting play without the opening; game::Session::Reset clears it.
using game::skipLevelOpening;

}  // namespace content
