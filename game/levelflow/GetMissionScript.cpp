#include "game/levelflow/GetMissionScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/MissionAssign.h"

namespace game {

void GetMissionScript::OnTriggerEnter(eng::Collider& other) {
    if (!other.CompareTag("Mission")) return;
    MainManager* mm = MainManager::instance;
    if (!mm) return;
    const MissionAssign* giver = other.gameObject().GetComponent<MissionAssign>();
    if (!giver) {
        eng::Log::Error("GetMissionScript: mission giver \"{}\" has no MissionAssign", other.gameObject().name);
        return;
    }
    if (mm->missionAssignPanel) mm->missionAssignPanel->SetActive(true);
    // The first flag set decides, robot before car before bus; the form names are those the
    // acceptance reads: a car giver asks for "bus" (the car), a bus giver for "spaceShip".
    if (giver->isRobot) mm->state = playerstate::robot;
    else if (giver->isCar) mm->state = playerstate::bus;
    else if (giver->isBus) mm->state = playerstate::spaceShip;
    mm->pointsToScoreMissionMode = giver->score;
    if (mm->missionText) mm->missionText->text = giver->missionStatement;
}

void GetMissionScript::OnTriggerExit(eng::Collider& other) {
    if (!other.CompareTag("Mission")) return;
    MainManager* mm = MainManager::instance;
    if (mm && mm->missionAssignPanel) mm->missionAssignPanel->SetActive(false);
}

}  // namespace game
