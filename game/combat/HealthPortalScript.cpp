/*
 * Runs the portal's cycle: PlayScene starts the cutscene, hides the robot's view and the portal,
 * and launches Recharge, which makes the portal usable again. The is_play flag spans that whole
 * cycle, so repeated calls in between do nothing.
 */
#include "game/combat/HealthPortalScript.h"

#include "engine/core/Log.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"

namespace game {

const eng::OpTable& HealthPortalScript::Ops() const {
    static const eng::OpTable table{
        eng::Op("PlayScene", &HealthPortalScript::PlayScene),
        eng::Op("OnEnableCollider", &HealthPortalScript::OnEnableCollider),
    };
    return table;
}

void HealthPortalScript::Start() {
    if (!TimeLineCutScene) return;
    timelineAsset = TimeLineCutScene->playableAsset();
    TimeLineCutScene->RebuildGraph();
    TimeLineCutScene->SetSpeed(kCutsceneSpeed);
}

void HealthPortalScript::PlayScene() {
    eng::Log::Debug("PlayerScene");
    if (is_play) return;
    is_play = true;
    if (TimeLineCutScene) TimeLineCutScene->Play();
    if (TransformHandler* th = TransformHandler::instance) {
        if (th->robotCam) th->robotCam->gameObject().SetActive(false);
        Show(th->Robot, false);
        th->EnableCanvas(false, false, false, false, false);
    }
    Show(obj, false);
    if (MainManager* mm = MainManager::instance) Show(mm->fadePanel, true);
    StartCoroutine(Recharge());
}

void HealthPortalScript::OnEnableCollider() { StartCoroutine(Recharge()); }

// The wait starts together with the cutscene, not after it: a 10 s timeline at half speed uses 20
// of the 30 seconds. The flag is cleared last, once the portal is visible and its collider, if it
// has one, is on.
eng::Routine HealthPortalScript::Recharge() {
    co_await eng::WaitForSeconds(kRechargeSeconds);
    Show(obj, true);
    if (auto* own = GetComponent<eng::Collider>()) own->SetEnabled(true);
    is_play = false;
}

}  // namespace game
