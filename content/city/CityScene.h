// The "city" scene: the level scene's city on its own with a free-flying camera, for looking
// at the city and measuring it (`ironshift --scene city`).
#pragma once

namespace content {

/// Registers the scene "city" (build index 102).
void RegisterCityScene();

}  // namespace content
