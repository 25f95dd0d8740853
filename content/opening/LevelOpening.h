// The opening of every normal level of the level scene: the story cutscene once, then the
// aeroplane, the dive, the hoverboard and the landing in the city, after which the level
// proper starts. Builds the enabler, the sky dive manager and everything they show, and wires
// the level's own pieces (robot, cameras, canvases, traffic) into them.
#pragma once

#include "engine/core/GameObject.h"

namespace game {
class CreateAI;
class GameEnable;
class MainManager;
class SkyDiveManager;
class TransformHandler;
}  // namespace game

namespace content {

struct LevelOpeningParts {
    game::MainManager& mm;
    game::TransformHandler& th;
    game::CreateAI& traffic;     ///< the level's traffic spawner, enabled after the landing
    eng::GameObject* city;       ///< the environment; shown when the enabler is created
    eng::Vec3 landing;           ///< the plaza the plane flies over
    int character = 0;
    eng::GameObject& levelStart; ///< the scene event that starts play; shown after the landing
    eng::GameObject* enemies = nullptr;  ///< the level's enemies, who arrive with the landing
};

struct LevelOpening {
    eng::Ref<game::GameEnable> enabler;
    eng::Ref<game::SkyDiveManager> skyDive;
    eng::Ref<eng::GameObject> gameContainer;
    eng::Ref<eng::GameObject> cutSceneContainer;
};

/// Builds the opening into the scene being built. In a first-play tutorial run the opening
/// stays out of the way and `levelStart` is left as it is; otherwise `levelStart` is hidden
/// until the landing.
LevelOpening BuildLevelOpening(const LevelOpeningParts& parts);

}  // namespace content
