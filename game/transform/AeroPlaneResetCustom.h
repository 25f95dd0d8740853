// Puts a stuck aeroplane or flying car back at one of the reset points, chosen at random, with
// the point's rotation and no motion left over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class AeroPlaneResetCustom final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> resetPoints;
    eng::Ref<eng::GameObject> aeroPlane, flyingCar;

    const eng::OpTable& Ops() const override;
    void ResetPlane();
    void ResetFlyingCar();

    /// Moves `body` to a random reset point; false when there is no body or no point.
    bool ResetToRandomPoint(eng::GameObject* body);
};

}  // namespace game
