/*
 * Steps a scene through a list of shots by hiding one game object and showing the next, with a
 * separate swap for the exploding vehicle. Start shows the first shot; scene events then drive it
 * by op name, and cutsceneCounter carries the position between calls.
 */
#include "game/levelflow/CutSceneHandler.h"

#include "engine/core/Log.h"
#include "game/behaviours/Show.h"

namespace game {

void CutSceneHandler::Awake() {
    if (!instance) instance = this;
}

void CutSceneHandler::OnDestroy() {
    // A second handler did not take the slot in Awake, so its end must not clear it.
    if (instance == this) instance = nullptr;
}

const eng::OpTable& CutSceneHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("ActivateNextCutScene", &CutSceneHandler::ActivateNextCutScene),
        eng::Op("PerformExplosion", &CutSceneHandler::PerformExplosion),
    };
    return table;
}

void CutSceneHandler::Start() {
    if (cutsceneCounter >= 0 && cutsceneCounter < static_cast<int>(cutscenes.size())) Show(cutscenes[cutsceneCounter], true);
}

void CutSceneHandler::ActivateNextCutScene() {
    const int count = static_cast<int>(cutscenes.size());
    if (count == 0) {
        eng::Log::Warn("CutSceneHandler \"{}\": no cutscenes to step through", gameObject().name);
        return;
    }
    // A counter out of range hides nothing here; with three shots, 7 becomes 8 below and then
    // wraps to shot 0.
    if (cutsceneCounter >= 0 && cutsceneCounter < count) Show(cutscenes[cutsceneCounter], false);
    ++cutsceneCounter;
    // With a single shot the counter would step past the end; it starts over instead.
    if (cutsceneCounter < 0 || cutsceneCounter >= count) cutsceneCounter = 0;
    Show(cutscenes[cutsceneCounter], true);
    if (cutsceneCounter == count - 1) cutsceneCounter = 0;
}

void CutSceneHandler::PerformExplosion() {
    Show(vehicleBeforeExplosion, false);
    Show(vehicleAfterExplosion, true);
    Show(explosionParticles, true);
}

}  // namespace game
