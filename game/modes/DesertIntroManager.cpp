/*
 * Hands the scene over from the intro cutscene to play. One call activates the player, camera,
 * controls and scenery, hides the transform buttons and the cutscene, sets the spawner to humans
 * and mummies without vehicles, and reports the start to analytics.
 */
#include "game/modes/DesertIntroManager.h"

#include "engine/services/Analytics.h"
#include "game/enemies/CreateAI.h"

namespace game {

void DesertIntroManager::Awake() {
    if (!instance) instance = this;
}

void DesertIntroManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const eng::OpTable& DesertIntroManager::Ops() const {
    static const eng::OpTable table{
        eng::Op("OnDesertIntroComplete", &DesertIntroManager::OnDesertIntroComplete),
    };
    return table;
}

void DesertIntroManager::OnDesertIntroComplete() {
    // The loop takes addresses so it works on the members themselves; unset ones are skipped.
    for (auto* go : {&player, &tpsCamera, &tpsControls, &desertAsset})
        if (*go) (*go)->SetActive(true);
    for (auto& b : transformBtns)
        if (b) b->SetActive(false);
    if (desertIntroCutScene) desertIntroCutScene->SetActive(false);
    if (_createAI) {
        _createAI->SetEnabled(true);
        _createAI->createVehicles = false;
        _createAI->createHumans = true;
        _createAI->createMummies = true;
    }
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start, "ON_Desert_Patch");
}

}  // namespace game
