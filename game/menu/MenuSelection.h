// The menu selection the level scene reads when a level starts: MainMenuManager::modeIndex,
// LevelNum and skipCutScene, and PlayerSelection::playerIndex and selectedPlayerIndex.
#pragma once

#include "game/menu/MainMenuManager.h"
#include "game/menu/PlayerSelection.h"
