/*
 * Polls the particles from a coroutine that starts at each enable, so an object that was hidden
 * and shown again is watched anew.
 */
#include "game/enemies/droids/ParticleSystemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

const eng::OpTable& ParticleSystemController::Ops() const {
    static const eng::OpTable table{eng::Op("CheckIfAlive", &ParticleSystemController::CheckIfAlive)};
    return table;
}

void ParticleSystemController::OnEnable() { StartCoroutine(CheckIfAlive()); }

eng::Routine ParticleSystemController::CheckIfAlive() {
    while (true) {
        co_await eng::WaitForSeconds(checkFrequency);
        // No particle system counts as finished. With checks every 0.5 s, particles that die at
        // 1.2 s end the object at about 1.5 s.
        const auto* ps = gameObject().GetComponentInChildren<eng::ParticleSystem>();
        if (ps && ps->IsAlive(true)) continue;
        if (OnlyDeactivate) gameObject().SetActive(false);
        else eng::Destroy(gameObject());
        co_return;
    }
}

}  // namespace game
