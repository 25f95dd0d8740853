/*
 * Remembers the head's pose, powers the brain down when enabled, then eases the head back without
 * asking whether the brain is ready.
 */
#include "game/enemies/droids/StaticReturnController.h"

#include "engine/core/Time.h"
#include "game/enemies/droids/AI.h"

namespace game {

void StaticReturnController::Awake() {
    // Kept in local space, so the rest pose follows the turret if its base turns.
    if (head) defaultRotation = head->localRotation();
}

void StaticReturnController::OnEnable() {
    if (AI* brain = ai()) brain->Activate(false);
}

void StaticReturnController::Update() {
    if (!head) return;
    head->SetLocalRotation(glm::slerp(head->localRotation(), defaultRotation,
                                      eng::Mathf::Clamp01(eng::Time::deltaTime * rotationSpeed)));
}

}  // namespace game
