// Sits on every transformation effect object: the last animation event of each effect clip
// calls one of these, and the switch completes in TransformHandler.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TransformAnimationHandler final : public eng::Cloneable<TransformAnimationHandler, eng::Behaviour> {
public:
    const eng::OpTable& Ops() const override;

    void CompleteRobotToCar();
    void CompleteCarToRobot();
    void CompleteRobotToBus();
    void CompleteBusToRobot();
    void CompleteRobotToHeli();
    void CompleteHeliToRobot();
    void CompleteAeroplaneFromRobot();
    void CompleteRobotFromAeroplane();
};

}  // namespace game
