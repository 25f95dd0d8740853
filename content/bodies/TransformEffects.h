// The transformation effects: objects that stand in for the body while it changes form. Parts
// of the old body fold up, tumble in a shower of sparks and unfold into the new body over
// 1.5 s; the clip's last event calls the completion operation the transform code listens for.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

#include <array>

namespace content {

/// The outline a transformation starts or ends with.
enum class FormShape { Robot, Car, Bus, Heli, Spaceship };

struct TransformEffectDef {
    const char* objectName;    ///< the effect object's name, as the transform handler knows it
    const char* completionOp;  ///< the operation called by the clip's last event
    FormShape from, to;
};

inline constexpr std::array<TransformEffectDef, 8> kTransformEffects{{
    {"robotToCar", "CompleteRobotToCar", FormShape::Robot, FormShape::Car},
    {"carToRobot", "CompleteCarToRobot", FormShape::Car, FormShape::Robot},
    {"robotToBus", "CompleteRobotToBus", FormShape::Robot, FormShape::Bus},
    {"busToRobot", "CompleteBusToRobot", FormShape::Bus, FormShape::Robot},
    {"robotToHeli", "CompleteRobotToHeli", FormShape::Robot, FormShape::Heli},
    {"HeliToRobot", "CompleteHeliToRobot", FormShape::Heli, FormShape::Robot},
    // The spaceship switches keep the aeroplane names of their completion operations.
    {"robotToSpaceship", "CompleteAeroplaneFromRobot", FormShape::Robot, FormShape::Spaceship},
    {"spaceShipToRobot", "CompleteRobotFromAeroplane", FormShape::Spaceship, FormShape::Robot},
}};

/// Seconds an effect plays before its completion event.
inline constexpr float kTransformSeconds = 1.5f;

/// The clip of one effect (shared); the last event is the completion operation the transformation waits for.
eng::ClipPtr TransformEffectClip(const TransformEffectDef& def);
/// The effect object in `character`'s colours: animator (entry state "Transform"), parts and sparks.
/// Built hidden-ready: showing it again restarts the clip from the beginning.
eng::GameObject& MakeTransformEffect(const TransformEffectDef& def, int character);

}  // namespace content
