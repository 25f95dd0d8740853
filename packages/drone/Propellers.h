// Spins a drone's propellers from its inputs: an idle turn when it only hovers, faster the
// harder it is flown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace drone {

class DroneFlight;

class Propellers : public eng::Behaviour {
public:
    eng::Ref<DroneFlight> flight;                  ///< the drone whose inputs drive the spin; empty: the one on this object
    std::vector<eng::Ref<eng::Transform>> blades;  ///< each spins about its own up
    float idleSpeed = 720.0f;                      ///< degrees per second while hovering; default 720
    float speedPerInput = 360.0f;                  ///< more per unit of input in use; default 360

    /// Degrees per second the blades turn now.
    float SpinSpeed() const;
    void Update() override;
};

}  // namespace drone
