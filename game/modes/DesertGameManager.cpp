/*
 * Drives the desert area from outside calls and timed coroutines. A teleport device is handed in
 * when its button is shown, the button leads to a free trip or a pop-up, and granted trips meet in
 * StartTeleport. Separately, mummy deaths are counted until the lab is shown, entering it
 * activates the boss, and the boss's death shows the exit and turns on the spawner. Both camera
 * sequences hide tpsControls and must show it again at their end.
 */
#include "game/modes/DesertGameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "game/ads/AdsManager.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "game/modes/TeleportationEnabler.h"

namespace game {
namespace {

// An unset reference is skipped, so a scene may leave out any of the objects passed here.
void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void DesertGameManager::Awake() {
    // The first instance keeps the pointer; OnDestroy clears it only for its holder, so a
    // duplicate going away does not unset it.
    if (!instance) instance = this;
}

void DesertGameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const eng::OpTable& DesertGameManager::Ops() const {
    static const eng::OpTable table{
        eng::Op("OnTeleportToDesertBtnClick", &DesertGameManager::OnTeleportToDesertBtnClick),
        eng::Op("ShowRewardedInterstitalForTeleToDesert", &DesertGameManager::ShowRewardedInterstitalForTeleToDesert),
        eng::Op("GiveTeleportToDesertReward", &DesertGameManager::GiveTeleportToDesertReward),
        eng::Op("OnTeleportToCityBtnClick", &DesertGameManager::OnTeleportToCityBtnClick),
        eng::Op("ShowRewardedInterstitalForTeleToCity", &DesertGameManager::ShowRewardedInterstitalForTeleToCity),
        eng::Op("GiveTeleportToCityReward", &DesertGameManager::GiveTeleportToCityReward),
        eng::Op("OnEnemyClearance", &DesertGameManager::OnEnemyClearance),
        eng::Op("OnLabBossDeath", &DesertGameManager::OnLabBossDeath),
    };
    return table;
}

void DesertGameManager::EnableTeleportToDesertBtn(eng::GameObject& device) {
    Show(teleportToDesertButton, true);
    Show(teleportToDesertNotificationPanel, true);
    // Both directions share this one field, and TeleportRoutine reads it only after its delay, so
    // the device handed in last is the one used.
    teleportDeviceTemp = device;
}

// The remembered device is kept, since a trip already granted may still be waiting for it.
void DesertGameManager::DisableTeleportToDesertBtn() { Show(teleportToDesertButton, false); }

void DesertGameManager::OnTeleportToDesertBtnClick() {
    Show(teleportToDesertButton, false);
    if (eng::PlayerPrefs::GetInt(SaveKeys::FirstTimeTeleport, 0) == 0) {
        // The flag is written before the trip begins, so later presses take the pop-up path below.
        eng::PlayerPrefs::SetInt(SaveKeys::FirstTimeTeleport, 1);
        StartTeleport(false);  // the first trip is free
        return;
    }
    Show(eng::Network::IsReachable() ? teleportToDesertPopup : checkConnectionPopup, true);
}

void DesertGameManager::ShowRewardedInterstitalForTeleToDesert() {
    Show(teleportToDesertPopup, false);
    if (!AdsManager::instance) return;
    // The ad's callback runs later, when this manager may be gone, so it holds a Ref and tests it
    // rather than using a bare this.
    eng::Ref<DesertGameManager> self(this);
    AdsManager::instance->ShowRewardedInterstitialAd([self](const ads::Reward&) {
        if (self) self->StartTeleport(false);
    });
}

// Starts the trip directly, with no ad and no check of the connection.
void DesertGameManager::GiveTeleportToDesertReward() { StartTeleport(false); }

void DesertGameManager::EnableTeleportToCityBtn(eng::GameObject& device) {
    Show(teleportToCityBtn, true);
    Show(teleportToCityNotificationPanel, true);
    teleportDeviceTemp = device;
}

void DesertGameManager::DisableTeleportToCityBtn() { Show(teleportToCityBtn, false); }

void DesertGameManager::OnTeleportToCityBtnClick() {
    Show(teleportToCityBtn, false);
    // Offline the way home is free; online it is paid by an ad.
    if (eng::Network::IsReachable()) Show(teleportToCityPopup, true);
    else StartTeleport(true);
}

void DesertGameManager::ShowRewardedInterstitalForTeleToCity() {
    Show(teleportToCityPopup, false);
    if (!AdsManager::instance) return;
    eng::Ref<DesertGameManager> self(this);
    AdsManager::instance->ShowRewardedInterstitialAd([self](const ads::Reward&) {
        if (self) self->StartTeleport(true);
    });
}

void DesertGameManager::GiveTeleportToCityReward() { StartTeleport(true); }

void DesertGameManager::OnTeleportPopupCancel() {
    Show(teleportToDesertPopup, false);
    Show(teleportToCityPopup, false);
    Show(checkConnectionPopup, false);
}

void DesertGameManager::StartTeleport(bool toCity) { StartCoroutine(TeleportRoutine(toCity)); }

eng::Routine DesertGameManager::TeleportRoutine(bool toCity) {
    // Real time keeps this delay running while game time is stopped.
    co_await eng::WaitForSecondsRealtime(kTeleportDelay);
    // The device is looked up after the wait because it may have been destroyed in the meantime.
    if (!teleportDeviceTemp) {
        eng::Log::Error("DesertGameManager: no teleport device remembered for the trip");
        co_return;
    }
    auto* enabler = teleportDeviceTemp->GetComponent<TeleportationEnabler>();
    if (!enabler) {
        eng::Log::Error("DesertGameManager: teleport device \"{}\" has no TeleportationEnabler", teleportDeviceTemp->name);
        co_return;
    }
    enabler->EnableTeleportCutScene(toCity);
}

void DesertGameManager::OnEnemyDeath() {
    ++mummyCounter;
    // With a total of 7, deaths 1 to 6 each bring a replacement and the seventh reveals the lab.
    // The total must not exceed kLabRevealCount, because a death that spawns returns before the
    // reveal test.
    if (mummyCounter < totalMummyEnemies) {
        SpawnDesertEnemy();
        return;
    }
    // Testing for equality reveals the lab once; an eighth death passes by without effect.
    if (mummyCounter == kLabRevealCount) OnEnemyClearance();
}

void DesertGameManager::SpawnDesertEnemy() {
    if (!mummyTemplate || mummySpawnPoints.empty()) {
        eng::Log::Error("DesertGameManager: no mummy template or spawn points");
        return;
    }
    const auto& point = mummySpawnPoints[eng::Random::Range(0, static_cast<int>(mummySpawnPoints.size()))];
    // An unset point ends the call with no replacement, while the death stays counted.
    if (!point) return;
    eng::Instantiate(mummyTemplate, point->position(), eng::Quaternion::identity, mummyParent.get());
}

void DesertGameManager::OnEnemyClearance() { StartCoroutine(OnEnemyClearanceCall()); }

eng::Routine DesertGameManager::OnEnemyClearanceCall() {
    co_await eng::WaitForSecondsRealtime(kSequenceLead);
    Show(tpsControls, false);
    Show(labEntranceObjectivePanel, true);
    Show(labEntranceParticle, true);
    Show(labEntranceCamera, true);
    // Awaiting the second half keeps both in one coroutine, so the controls return only after the
    // view has been held.
    co_await OnShowLabEntranceComplete();
}

eng::Routine DesertGameManager::OnShowLabEntranceComplete() {
    co_await eng::WaitForSeconds(kSequenceShow);  // game time: a pause holds the view
    Show(tpsControls, true);
    Show(labEntranceObjectivePanel, false);
    Show(labEntranceCamera, false);
}

void DesertGameManager::OnLabEntrance() {
    if (labDoorAnimator) labDoorAnimator->SetEnabled(true);
    // The marker has done its work once the player is inside, and the boss stays inactive until
    // this moment.
    Show(labEntranceParticle, false);
    Show(labBoss, true);
}

void DesertGameManager::OnLabBossDeath() { StartCoroutine(OnLabBossDeathCall()); }

eng::Routine DesertGameManager::OnLabBossDeathCall() {
    co_await eng::WaitForSecondsRealtime(kSequenceLead);
    Show(tpsControls, false);
    Show(exitObjectivePanel, true);
    Show(exitCutSceneCamera, true);
    Show(exitTeleportDevice, true);
    // Unlike the lab view, this one is held in real time, so stopping game time does not prolong
    // it.
    co_await eng::WaitForSecondsRealtime(kSequenceShow);
    Show(exitObjectivePanel, false);
    Show(exitCutSceneCamera, false);
    Show(tpsControls, true);
    // The spawner starts only after the controls are back, and is set to humans and mummies
    // without vehicles. The exit device shown above stays active for the way out.
    if (_createAiCamera) {
        _createAiCamera->SetEnabled(true);
        _createAiCamera->createVehicles = false;
        _createAiCamera->createHumans = true;
        _createAiCamera->createMummies = true;
    }
    Show(exitEnemies, true);
}

void DesertGameManager::CollectTreasureBox() {
    MainManager* mm = MainManager::instance;
    // Without a MainManager there is no one to credit, so the box pays nothing.
    if (!mm) return;
    mm->CoinsEarned(kTreasureCoins);
    if (mm->coins) mm->coins->SetActive(true);
}

}  // namespace game
