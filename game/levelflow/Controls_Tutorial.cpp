#include "game/levelflow/Controls_Tutorial.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/enemies/EnemyTargeting.h"
#include "game/levelflow/MainManager.h"

namespace game {
namespace {

void ShowEntry(std::vector<eng::Ref<eng::GameObject>>& list, size_t index, bool shown, const char* what) {
    if (index < list.size()) {
        if (list[index]) list[index]->SetActive(shown);
        return;
    }
    ENG_CHECK(false, "Controls tutorial: MainManager has no {} {}; that lesson shows nothing. It needs three "
              "PlayerCanvasBtns and three TutorialObjects", what, index);
}

/// The tutorial's own enemies are the enemy robots inside the TutorialLevel object.
void SendTutorialEnemies(MainManager& mm, bool fight) {
    if (!mm.TutorialLevel) return;
    if (fight) EnemyTargeting::EngageAllUnder(mm.TutorialLevel->transform());
    else EnemyTargeting::StandDownAllUnder(mm.TutorialLevel->transform(), true);
}

}  // namespace

bool Controls_Tutorial::FireHeld() { return eng::Input::GetButton("Fire1"); }
bool Controls_Tutorial::LookedRight() { return eng::Input::GetAxis("Mouse X") > kAxisThreshold; }
bool Controls_Tutorial::SteeredRight() { return eng::Input::GetAxis("Horizontal") > kAxisThreshold; }

// `mm` owns this routine, so the reference is valid whenever the routine runs.
eng::Routine Controls_Tutorial::Play(MainManager& mm) {
    if (mm.scorePanel) mm.scorePanel->SetActive(false);
    co_await eng::WaitForSeconds(kStepWait);
    if (mm.BlackScreen) mm.BlackScreen->SetActive(false);

    ShowEntry(mm.PlayerCanvasBtns, 0, true, "control");
    ShowEntry(mm.TutorialObjects, 0, true, "instruction");
    // The fire lesson is the one fight of the tutorial: its robots come only now, and stand
    // down as soon as it is learnt, so the lessons of looking and moving are never under fire.
    SendTutorialEnemies(mm, true);
    co_await eng::WaitUntil(FireHeld);
    SendTutorialEnemies(mm, false);

    co_await eng::WaitForSeconds(kStepWait);
    ShowEntry(mm.PlayerCanvasBtns, 1, true, "control");
    ShowEntry(mm.TutorialObjects, 1, true, "instruction");
    ShowEntry(mm.TutorialObjects, 0, false, "instruction");
    co_await eng::WaitUntil(LookedRight);

    co_await eng::WaitForSeconds(kStepWait);
    ShowEntry(mm.TutorialObjects, 2, true, "instruction");
    ShowEntry(mm.TutorialObjects, 1, false, "instruction");
    ShowEntry(mm.PlayerCanvasBtns, 2, true, "control");
    co_await eng::WaitUntil(SteeredRight);

    co_await eng::WaitForSeconds(kStepWait);
    ShowEntry(mm.TutorialObjects, 2, false, "instruction");
    mm.StartCoroutine(mm.LevelCompleted());
}

}  // namespace game
