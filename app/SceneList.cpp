/*
 * Keeps the scenes in one table that both registration and the list of names walk, so a new entry
 * reaches the two together. The opening scene and the setting defaults are separate from it.
 */
#include "app/SceneList.h"

#include "content/city/CityScene.h"
#include "content/garage/Garage.h"
#include "content/highway/HighwayScene.h"
#include "content/level/LevelScene.h"
#include "content/menu/MenuScene.h"
#include "content/physicsdemo/PhysicsDemo.h"
#include "content/showroom/Showroom.h"
#include "content/splash/SplashScene.h"
#include "engine/core/Scene.h"
#include "game/GameScenes.h"
#include "game/ads/AdSettings.h"
#include "game/menu/MenuLinks.h"

#include <string>
#include <vector>

namespace app {
namespace {

// The name is a borrowed pointer, so its text must outlive the table; the function is called
// without a null check.
struct Entry {
    const char* name;
    void (*registerScene)();
};

// The game's scenes (build indexes 0 to 3), then the tool scenes.
const std::vector<Entry>& Entries() {
    // Built on the first call and shared afterwards. RegisterScenes follows this order, so tool
    // scenes belong after the game's four.
    static const std::vector<Entry> entries{
        {game::GameScenes::Splash, &content::RegisterSplashScene},
        {game::GameScenes::Menu, &content::RegisterMenuScene},
        {game::GameScenes::Level, &content::RegisterLevelScene},
        {game::GameScenes::Highway, &content::RegisterHighwayScene},
        {"showroom", &content::RegisterShowroom},
        {"physicsdemo", &content::RegisterPhysicsDemo},
        {"city", &content::RegisterCityScene},
        {"garage", &content::RegisterGarage},
    };
    return entries;
}

}  // namespace

void RegisterSettingDefaults() {
    game::AdSettings::RegisterDefaults();
    game::MenuLinks::RegisterDefaults();
}

void RegisterScenes() {
    for (const Entry& e : Entries()) e.registerScene();
}

std::string FirstScene() { return game::GameScenes::Splash; }

std::string SceneList() {
    std::string out;
    // The separator goes before each name but the first: "city" then "garage" gives "city,
    // garage".
    for (const Entry& e : Entries()) out += (out.empty() ? "" : ", ") + std::string(e.name);
    return out;
}

}  // namespace app
