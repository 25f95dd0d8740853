#include "content/menu/MenuScene.h"

#include "content/menu/MenuParts.h"
#include "content/menu/MenuTuning.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/GameScenes.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuLinks.h"

#include <memory>

namespace content {

namespace {

void BuildMenuScene(eng::SceneBuild& build) {
    // Shared between the steps, which run over several frames during a background load.
    auto parts = std::make_shared<MenuParts>();
    build.Step([parts] {
        game::MenuLinks::RegisterDefaults();
        // The ad manager normally comes from the splash scene; a second one removes itself.
        eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
        BuildMenuWorld(*parts);
        BuildYardShow(*parts);
    });
    build.Step([parts] {
        parts->canvas = &eng::CreateCanvas("MenuCanvas", 0);
        eng::GameObject& host = eng::GameObject::Create("MainMenuManager");
        auto& m = host.AddComponent<game::MainMenuManager>();
        m.StartingCoins = MenuTuning::StartingCoins;
        m.StartingGems = MenuTuning::StartingGems;
        m.advanceModePrice = MenuTuning::advanceModePrice;
        m.heliModePrice = MenuTuning::heliModePrice;
        for (const char* d : MenuTuning::levelDescriptions) m.levelDescriptions.emplace_back(d);
        parts->menu = &m;
        BuildMainMenuPanel(*parts);
    });
    build.Step([parts] { BuildCharacterScreen(*parts); });
    build.Step([parts] { BuildModeSelection(*parts); });
    build.Step([parts] {
        BuildLevelPanel(*parts);
        BuildShop(*parts);  // before the side panels, so their notices show over it
    });
    build.Step([parts] {
        BuildSidePanels(*parts);
        BuildDailyRewards(*parts);
        BuildPromoIcon(*parts);
        BuildHourlyGift(*parts);
        BuildPopUp(*parts);
    });
}

}  // namespace

void RegisterMenuScene() { eng::SceneManager::RegisterScene(game::GameScenes::Menu, game::GameScenes::MenuIndex, BuildMenuScene); }

}  // namespace content
