/*
 * Forwards the end of each effect clip to the live TransformHandler. Every completion method hands
 * a small lambda to OnHandler, which runs it on TransformHandler::instance or does nothing when
 * there is none. No state is kept here, so any number of effect objects can carry this behaviour.
 */
#include "game/transform/TransformAnimationHandler.h"

#include "game/transform/TransformHandler.h"

namespace game {

namespace {
template <class F>
void OnHandler(F&& call) {
    if (TransformHandler* th = TransformHandler::instance) call(*th);
}
}  // namespace

const eng::OpTable& TransformAnimationHandler::Ops() const {
    using T = TransformAnimationHandler;
    // Built on the first call and shared by all instances. The strings are separate from the
    // method names, so renaming a method must leave its string as the clips use it.
    static const eng::OpTable table{
        eng::Op("CompleteRobotToCar", &T::CompleteRobotToCar),
        eng::Op("CompleteCarToRobot", &T::CompleteCarToRobot),
        eng::Op("CompleteRobotToBus", &T::CompleteRobotToBus),
        eng::Op("CompleteBusToRobot", &T::CompleteBusToRobot),
        eng::Op("CompleteRobotToHeli", &T::CompleteRobotToHeli),
        eng::Op("CompleteHeliToRobot", &T::CompleteHeliToRobot),
        eng::Op("CompleteAeroplaneFromRobot", &T::CompleteAeroplaneFromRobot),
        eng::Op("CompleteRobotFromAeroplane", &T::CompleteRobotFromAeroplane),
    };
    return table;
}

void TransformAnimationHandler::CompleteRobotToCar() { OnHandler([](TransformHandler& t) { t.ShowCarFromRobot(); }); }
void TransformAnimationHandler::CompleteCarToRobot() { OnHandler([](TransformHandler& t) { t.showRobotFromCar(); }); }
void TransformAnimationHandler::CompleteRobotToBus() { OnHandler([](TransformHandler& t) { t.ShowBusFromRobot(); }); }
void TransformAnimationHandler::CompleteBusToRobot() { OnHandler([](TransformHandler& t) { t.showRobotFromBus(); }); }
void TransformAnimationHandler::CompleteRobotToHeli() { OnHandler([](TransformHandler& t) { t.ShowHeliFromRobot(); }); }
void TransformAnimationHandler::CompleteHeliToRobot() { OnHandler([](TransformHandler& t) { t.CompleteHeliToRobot(); }); }
void TransformAnimationHandler::CompleteAeroplaneFromRobot() {
    // Where the car and bus events finish a switch already begun, this one runs the whole
    // spaceship switch.
    OnHandler([](TransformHandler& t) { t.ShowSpaceShipFromRobot(); });
}
void TransformAnimationHandler::CompleteRobotFromAeroplane() {
    OnHandler([](TransformHandler& t) { t.showRobotFromAeroPlane(); });
}

}  // namespace game
