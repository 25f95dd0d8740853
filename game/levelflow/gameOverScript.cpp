#include "game/levelflow/gameOverScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "game/levelflow/MainManager.h"
#include "packages/vehicle/CarController.h"

namespace game {

namespace {
void Fail() {
    if (MainManager::instance) MainManager::instance->LevelFailed();
}
}  // namespace

const eng::OpTable& gameOverScript::Ops() const {
    static const eng::OpTable table{eng::Op("OnWheelHit", &gameOverScript::OnWheelHit)};
    return table;
}

void gameOverScript::OnCollisionEnter(const eng::Collision& collision) {
    if (collision.collider) Touched(*collision.collider);
}

void gameOverScript::OnTriggerEnter(eng::Collider& other) { Touched(other); }

void gameOverScript::Touched(eng::Collider& other) {
    // A car can touch with its body and a wheel at once; each counts, and the failure routine
    // absorbs the repeat.
    if (other.CompareTag("Player")) Fail();
    if (auto* wheel = dynamic_cast<eng::WheelCollider*>(&other)) {
        eng::Log::Debug("{}", other.gameObject().name);
        if (vehicle::CarController* car = vehicle::CarController::OfWheel(*wheel); car && car->CompareTag("Player")) Fail();
    }
}

void gameOverScript::OnWheelHit() { Fail(); }

}  // namespace game
