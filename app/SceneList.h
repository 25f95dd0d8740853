// Which scenes the game has, which one a plain launch opens, and the settings every layer reads.
#pragma once

#include <string>

namespace app {

/// Settings every layer reads, with their defaults (ad units, links, demo ad behaviour).
void RegisterSettingDefaults();
/// Registers every scene of the game and the tool scenes.
void RegisterScenes();
/// The scene a plain launch opens.
std::string FirstScene();
/// Names of the registered scenes, for error messages.
std::string SceneList();

}  // namespace app
