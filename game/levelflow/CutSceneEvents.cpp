/*
 * Passes the healing cutscene's end, which arrives by op name, on to the TransformHandler
 * instance; without one it logs an error and changes nothing else.
 */
#include "game/levelflow/CutSceneEvents.h"

#include "engine/core/Log.h"
#include "game/transform/TransformHandler.h"

namespace game {

const eng::OpTable& CutSceneEvents::Ops() const {
    static const eng::OpTable table{eng::Op("HealthCutsceneEnd", &CutSceneEvents::HealthCutsceneEnd)};
    return table;
}

void CutSceneEvents::HealthCutsceneEnd() {
    if (TransformHandler* th = TransformHandler::instance) th->Healing_cutsceneEnd();
    else eng::Log::Error("CutSceneEvents: the healing cutscene ended outside a level scene");
}

}  // namespace game
