#include "game/levelflow/TriggerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/combat/PowersHandler.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/DesertGameManager.h"
#include "game/modes/SkateBoarder.h"
#include "packages/character/ThirdPersonController.h"

namespace game {

PowersHandler* TriggerHandler::powers() const { return gameObject().GetComponent<PowersHandler>(); }

bool TriggerHandler::RobotFree() const {
    const PowersHandler* p = powers();
    return p && p->isRobot && !p->isPerformingPower;
}

void TriggerHandler::OnTriggerEnter(eng::Collider& other) {
    // A body without powers (a bus) is neither the robot nor a refillable vehicle: only the
    // rows for any body apply to it.
    const PowersHandler* p = powers();
    const bool isCar = p && p->isCar, isRobot = p && p->isRobot;
    MainManager* mm = MainManager::instance;
    DesertGameManager* desert = DesertGameManager::instance;
    eng::GameObject& volume = other.gameObject();

    if (other.CompareTag("NosFillingStation")) {
        if (isCar) {
            if (mm) mm->ShowNitroFillingNotification();
            // The refill button and the vehicle to refill are the body's own pickup handling.
            gameObject().SendMessage("ShowNitroFillButton");
        } else if (isRobot) {
            if (mm) mm->SwitchToVehicleForNitroPanel();
        }
    }
    if (other.CompareTag("TeleportToDesert") && RobotFree() && desert) desert->EnableTeleportToDesertBtn(volume);
    if (other.CompareTag("TeleportToCity") && RobotFree() && desert) desert->EnableTeleportToCityBtn(volume);
    if (other.CompareTag("LabDoor")) {
        // The door's collider goes off first, so the lab opens once.
        if (auto* box = volume.GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
        if (desert) desert->OnLabEntrance();
    }
    if (other.CompareTag("TreasureBox")) {
        volume.SetActive(false);
        if (desert) desert->CollectTreasureBox();
    }
    const bool skate = other.CompareTag("Skateboard"), hover = other.CompareTag("Hoverboard");
    if ((skate || hover) && RobotFree()) {
        auto* board = gameObject().GetComponent<SkateBoarder>();
        const auto* controller = gameObject().GetComponent<character::ThirdPersonController>();
        auto* box = volume.GetComponent<eng::BoxCollider>();
        if (board && box && (!controller || controller->isGrounded())) {
            board->DisableBoxColliderForDelay(*box);
            if (skate) board->ShowRewardedPanelForSkateboard();
            else board->ShowRewardedPanelForHoverboard();
        }
    }
    if (other.CompareTag("SlopeStuntTrigger") && mm) mm->GiveStuntCoins(kStuntCoins);
}

void TriggerHandler::OnTriggerExit(eng::Collider& other) {
    const PowersHandler* p = powers();
    if (!p) return;  // only the robot and the vehicles with powers showed anything
    DesertGameManager* desert = DesertGameManager::instance;
    if (other.CompareTag("NosFillingStation") && p->isCar) gameObject().SendMessage("HideNitroFillButton");
    if (other.CompareTag("TeleportToDesert") && p->isRobot && desert) desert->DisableTeleportToDesertBtn();
    if (other.CompareTag("TeleportToCity") && p->isRobot && desert) desert->DisableTeleportToCityBtn();
}

}  // namespace game
