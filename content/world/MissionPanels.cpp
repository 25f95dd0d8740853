/*
 * Builds the mission offer and the mission-complete screen under one parent and hands both to the
 * manager, along with the statement label, which starts empty. Button presses go back to the
 * manager through OnManager. The names of the buttons and the card also serve as lookup paths when
 * BuildLevelSetPieces binds keys, so a rename must be made in both places.
 */
#include "content/world/MissionPanels.h"

#include "content/uikit/UiKit.h"
#include "game/levelflow/MainManager.h"

namespace content {
namespace {

using namespace UiKit;
using game::MainManager;

// Looks the manager up at the press, not when the button is built, so the callback keeps no
// pointer that could go stale and does nothing while there is no instance.
std::function<void()> OnManager(void (MainManager::*op)()) {
    return [op] {
        if (MainManager::instance) (MainManager::instance->*op)();
    };
}

}  // namespace

void BuildMissionPanels(MainManager& mm, eng::Transform& panels) {
    // The offer stands at the side, so the giver and the street stay in view while it is read.
    eng::Image& offer = Rounded("MissionAssignPanel", panels, kCard, {0.5f, 0}, {820, 300}, {0, 170});
    LabelAt("Title", offer.transform(), "NEW MISSION", 44, kGold, {0.5f, 1}, {780, 60}, {0, -40});
    mm.missionText = LabelAt("Statement", offer.transform(), "", 34, eng::Color::White(), {0.5f, 0.5f}, {780, 90}, {0, 20});
    Action("Accept", offer.transform(), "ACCEPT", kGreen, {0.5f, 0}, {260, 90}, {-150, 60},
           OnManager(&MainManager::acceptMission));
    Action("Deny", offer.transform(), "DENY", kRed, {0.5f, 0}, {260, 90}, {150, 60}, OnManager(&MainManager::denyMission));
    offer.gameObject().SetActive(false);
    mm.missionAssignPanel = offer.gameObject();

    eng::GameObject& done = Backdrop("MissionCompletePanel", panels, {0, 0, 0, 0.55f}, false).gameObject();
    eng::Image& card = Box("Card", done.transform(), {860, 420}, {0, 0}, kCard);
    Label("Title", card.transform(), "MISSION COMPLETE", 64, {800, 90}, {0, 120}, kGold);
    Label("Reward", card.transform(), "+1000 COINS", 48, {800, 70}, {0, 20}, kCoin);
    Action("NextMission", card.transform(), "NEXT MISSION", kGreen, {0.5f, 0}, {420, 110}, {0, 90},
           OnManager(&MainManager::NextMission));
    mm.completePanelMissionMode = done;
}

}  // namespace content
