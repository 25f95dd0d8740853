#include "game/levelflow/Controls_Tutorial.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/levelflow/MainManager.h"

#include <cassert>

namespace game {
namespace {

void ShowEntry(std::vector<eng::Ref<eng::GameObject>>& list, size_t index, bool shown, const char* what) {
    if (index < list.size()) {
        if (list[index]) list[index]->SetActive(shown);
        return;
    }
    assert(!"MainManager needs three PlayerCanvasBtns and three TutorialObjects for the controls tutorial");
    eng::Log::Error("Controls tutorial: MainManager has no {} {}; that lesson shows nothing", what, index);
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
    co_await eng::WaitUntil(FireHeld);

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
