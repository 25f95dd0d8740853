// What the builders of the menu scene hand each other: the canvas, the menu controller and the
// objects one part needs from another. Each Build* function makes one part of "MAINMENU".
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace eng {
class Camera;
class Canvas;
}  // namespace eng

namespace game {
class MainMenuManager;
class PlayerSelection;
class StoreSkin;
}  // namespace game

namespace content {

struct MenuParts {
    eng::Canvas* canvas = nullptr;
    game::MainMenuManager* menu = nullptr;
    eng::Camera* mainCamera = nullptr;
    eng::GameObject* robotShowpiece = nullptr;  ///< the yard's robot, whose feet the scenery rings
    std::vector<eng::Ref<game::StoreSkin>> yardSkins;  ///< the yard's skins, applied again after the character screen
};

/// Camera, sun, sky, ground and the five tappable showpieces with their hint chain.
void BuildMenuWorld(MenuParts& parts);
/// The scenery that moves around the showpieces in the played character's colours.
void BuildYardShow(MenuParts& parts);
/// The main menu panel: title, balances, play, spin and the pop-up buttons.
void BuildMainMenuPanel(MenuParts& parts);
/// The character screen with its 3D showroom of the five characters.
void BuildCharacterScreen(MenuParts& parts);
/// The nine mode cards, their locks and prices, and the advanced-mode panel.
void BuildModeSelection(MenuParts& parts);
/// The level grid in four pages of four, with its description and play button.
void BuildLevelPanel(MenuParts& parts);
/// Racing and wheel panels, the reward offers, unlock questions, notices, loading and cover.
void BuildSidePanels(MenuParts& parts);
/// The prize wheel and its offers, inside the spin-and-win panel `panel`.
void BuildSpinWheel(MenuParts& parts, eng::GameObject& panel);
/// The daily reward calendar in the menu's dailyRewardsPanel, with its result and offers.
void BuildDailyRewards(MenuParts& parts);
/// The shop with its coin and diamond tabs and its top bar, and the main menu's SHOP button.
void BuildShop(MenuParts& parts);
/// The hourly gift's countdown and claim on the main menu.
void BuildHourlyGift(MenuParts& parts);
/// The cross-promotion icon on the main menu.
void BuildPromoIcon(MenuParts& parts);
/// The confirmation pop-up for rate, more games, privacy and exit.
void BuildPopUp(MenuParts& parts);

}  // namespace content
