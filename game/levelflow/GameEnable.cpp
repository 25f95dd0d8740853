#include "game/levelflow/GameEnable.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameModes.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"

namespace game {
namespace {

void StartPlanePhase() {
    if (SkyDiveManager* sky = SkyDiveManager::instance) sky->InitPlaneJump();
    else eng::Log::Error("GameEnable: no SkyDiveManager in the scene; the aeroplane phase cannot start");
}

}  // namespace

void GameEnable::Awake() {
    if (!instance) instance = this;
    Show(environment, true);
}

void GameEnable::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const eng::OpTable& GameEnable::Ops() const {
    static const eng::OpTable table{eng::Op("ActivateGame", &GameEnable::ActivateGame)};
    return table;
}

bool GameEnable::TutorialPending() {
    return !eng::PlayerPrefs::HasKey(SaveKeys::TutorialLevel) && !MainMenuManager::skipCutScene;
}

bool GameEnable::StoryDue() {
    return !eng::PlayerPrefs::HasKey(SaveKeys::IsCutScenePlayed) && MainMenuManager::modeIndex == GameModes::LevelBased &&
           !MainMenuManager::skipCutScene;
}

void GameEnable::Start() {
    // The controls tutorial runs this scene on its own: playing the story over it would spend the
    // one-time flag before the player ever saw the story, and the plane would fly over the lesson.
    if (TutorialPending()) return;
    if (!StoryDue()) {
        Show(gameContainer, true);
        StartPlanePhase();
    } else {
        Show(cutSceneContainer, true);
        Show(airplaneContainer, false);
        // Written now, not at the end: a player who quits during the story does not see it again.
        eng::PlayerPrefs::SetInt(SaveKeys::IsCutScenePlayed, 1);
    }
    for (auto& go : objectsToDisableOnStart) Show(go, false);
}

void GameEnable::ActivateGame() {
    Show(cutSceneContainer, false);
    Show(gameContainer, true);
    StartPlanePhase();
}

}  // namespace game
