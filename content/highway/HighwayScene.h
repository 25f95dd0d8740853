// The highway racing game's scene: the streaming road by day or night, the chosen body under the
// chase camera, the pooled traffic, the HUD with its driving controls, and the results.
#pragma once

namespace content {

/// Registers the race scene (game::GameScenes::Highway) with the scene manager.
void RegisterHighwayScene();

}  // namespace content
