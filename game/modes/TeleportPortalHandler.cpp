/*
 * Moves the player between the city and the desert under cover of a cutscene. StartTeleportation
 * notes the direction, hides the player, camera and controls and moves the player at once; an
 * arrival handler later ends the trip. Both handlers test _reverseStatus, so the one for the other
 * direction returns without effect.
 */
#include "game/modes/TeleportPortalHandler.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/SaveKeys.h"
#include "game/levelflow/TimelineExtention.h"

namespace game {
namespace {

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void TeleportPortalHandler::Awake() {
    if (!instance) instance = this;
}

void TeleportPortalHandler::OnDestroy() {
    // A second manager never took the slot, so destroying it must not empty it.
    if (instance == this) instance = nullptr;
}

void TeleportPortalHandler::OnEnable() { Show(teleportDevicesContainer, false); }

void TeleportPortalHandler::OnDisable() { Show(teleportDevicesContainer, true); }

const eng::OpTable& TeleportPortalHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("OnTeleportComplete", &TeleportPortalHandler::OnTeleportComplete),
        eng::Op("OnTeleportToCityComplete", &TeleportPortalHandler::OnTeleportToCityComplete),
    };
    return table;
}

void TeleportPortalHandler::StartTeleportation(bool _reverse, eng::GameObject* cutScene) {
    _reverseStatus = _reverse;
    // A null cutscene keeps the one already set, which the arrival handlers hide.
    if (cutScene) teleportCutScene = cutScene;
    if (_reverse && _timeline) {
        TimelineExtention::ReversePlay(*_timeline);
        // A timeline played back by hand fires none of its events, so the arrival in the city
        // that its start stands for is called here when the playback is over.
        StartCoroutine(ArriveWhenReversed(_timeline));
    }
    ShowPlayer(false);
    const eng::Ref<eng::Transform>& target = _reverse ? targetPointCity : targetPointDesert;
    if (player && target) {
        // The player is already hidden, so the jump is not seen and it stands in place when the
        // arrival shows it.
        player->transform().SetPosition(target->position());
        player->transform().SetRotation(target->rotation());
    } else {
        eng::Log::Error("TeleportPortalHandler: no player or arrival point for the trip");
    }
}

eng::Routine TeleportPortalHandler::ArriveWhenReversed(eng::Ref<eng::PlayableDirector> timeline) {
    // The end is read from the timeline leaving manual mode, so a check made before that mode is
    // set would pass at once; the skipped frame leaves time for it. A destroyed timeline also ends
    // the wait, so the player is still brought back.
    co_await eng::NextFrame{};
    co_await eng::WaitUntil([timeline] { return !timeline || timeline->timeUpdateMode != eng::DirectorUpdateMode::Manual; });
    OnTeleportToCityComplete();
}

void TeleportPortalHandler::OnTeleportComplete() {
    if (_reverseStatus) return;  // the reversed cutscene ends at its start, not here
    // The key's presence marks an earlier visit; its value is not read.
    if (eng::PlayerPrefs::HasKey(SaveKeys::DesertPatch)) {
        ShowPlayer(true);
        ShowTransformButtons(false);
        if (_createAI) {
            _createAI->createVehicles = false;
            _createAI->createHumans = true;
            _createAI->createMummies = true;
        }
        Show(teleportCutScene, false);
        eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start, "ON_Desert_Patch");
        return;
    }
    // The key is written as the intro starts, not when it ends, so later trips take the branch
    // above. The player, camera and controls stay hidden here while the intro shows.
    eng::PlayerPrefs::SetInt(SaveKeys::DesertPatch, 1);
    Show(desertIntroCutScene, true);
    Show(teleportCutScene, false);
    if (_createAI) _createAI->SetEnabled(false);
}

void TeleportPortalHandler::OnTeleportToCityComplete() {
    if (!_reverseStatus) return;
    ShowPlayer(true);
    ShowTransformButtons(true);
    if (_createAI) {
        // The reverse of the desert's settings: vehicles return and mummies stop, while people are
        // let in on both sides.
        _createAI->createVehicles = true;
        _createAI->createHumans = true;
        _createAI->createMummies = false;
    }
    Show(teleportCutScene, false);
}

void TeleportPortalHandler::ShowPlayer(bool on) {
    Show(tpsCamera, on);
    Show(player, on);
    Show(tpsControls, on);
}

void TeleportPortalHandler::ShowTransformButtons(bool on) {
    for (auto& b : transformBtns) Show(b, on);
}

}  // namespace game
