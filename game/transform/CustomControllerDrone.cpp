#include "game/transform/CustomControllerDrone.h"

#include "engine/input/Input.h"
#include "game/transform/DroneParts.h"

#include <SDL_gamecontroller.h>

namespace game {

namespace {
/// The two inputs of one axis: the positive part to `plus`, the negative part to `minus`.
void Split(float value, float scale, float& plus, float& minus) {
    plus = value > 0 ? value * scale : 0.0f;
    minus = value < 0 ? -value * scale : 0.0f;
}
}  // namespace

void CustomControllerDrone::RegisterFlightAxes() {
    auto axis = [](const char* name, const char* key, const char* alt, SDL_GameControllerAxis trigger) {
        eng::AxisDef def;
        def.name = name;
        def.positiveKey = key;
        def.altPositiveKey = alt;
        def.gamepadAxis = trigger;
        def.keyRate = 1000.0f;  // a flight key is on or off
        eng::Input::RegisterAxis(def);
    };
    axis("T", "t", "e", SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    axis("Space", "space", "q", SDL_CONTROLLER_AXIS_TRIGGERLEFT);
}

void CustomControllerDrone::Awake() { RegisterFlightAxes(); }

void CustomControllerDrone::Start() { droneMovementController = GetComponent<DroneMovement>(); }

void CustomControllerDrone::Update() {
    DroneMovement* d = droneMovementController.get();
    if (!d) return;
    Split(eng::Input::GetAxis("Vertical"), 1.0f, d->forward, d->backward);
    Split(eng::Input::GetAxis("Horizontal"), 1.0f, d->rightward, d->leftward);
    Split(eng::Input::GetAxis("Mouse X"), kTurnPerSwipe, d->rotateRight, d->rotateLeft);
    d->downward = eng::Input::GetAxis("Space") > 0 ? 1.0f : 0.0f;
    d->upward = eng::Input::GetAxis("T") > 0 ? 1.0f : 0.0f;
}

void CustomControllerDrone::OnDisable() {
    // A body put away keeps no held input for when it flies again.
    if (DroneMovement* d = droneMovementController.get()) d->ClearInputs();
}

}  // namespace game
