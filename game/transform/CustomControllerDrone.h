// Turns the player's controls into the drone's eight inputs every frame: the stick (or WASD, or
// the left gamepad stick) flies forward, back and sideways, a swipe (the mouse, the right stick)
// turns, and the "T" and "Space" controls climb and sink. The on-screen buttons, the keys and
// the gamepad triggers all feed those two axes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class DroneMovement;

class CustomControllerDrone final : public eng::Behaviour {
public:
    eng::Ref<DroneMovement> droneMovementController;  ///< the flight model on this object, taken at start

    /// Share of a sideways swipe that turns the drone.
    static constexpr float kTurnPerSwipe = 0.3f;

    /// Makes sure the "T" (climb: T, E, right trigger) and "Space" (sink: Space, Q, left
    /// trigger) axes exist.
    static void RegisterFlightAxes();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
