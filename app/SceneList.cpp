#include "app/SceneList.h"

#include "content/city/CityScene.h"
#include "content/physicsdemo/PhysicsDemo.h"
#include "content/showroom/Showroom.h"
#include "engine/core/Scene.h"
#include "game/ads/AdSettings.h"

#include <string>
#include <vector>

namespace app {
namespace {

struct Entry {
    const char* name;
    void (*registerScene)();
};

// Tool scenes first; the game's own scenes join this list as they are built.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {"showroom", &content::RegisterShowroom},
        {"physicsdemo", &content::RegisterPhysicsDemo},
        {"city", &content::RegisterCityScene},
    };
    return entries;
}

}  // namespace

void RegisterSettingDefaults() { game::AdSettings::RegisterDefaults(); }

void RegisterScenes() {
    for (const Entry& e : Entries()) e.registerScene();
}

std::string FirstScene() { return "showroom"; }

std::string SceneList() {
    std::string out;
    for (const Entry& e : Entries()) out += (out.empty() ? "" : ", ") + std::string(e.name);
    return out;
}

}  // namespace app
