// How each droid looks, built from primitives with its own colours, and the power-up and
// power-down clips of its animation controller. The wreck of a droid is built from the same
// parts under the same names, so it can take the droid's pose part by part.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

namespace content {

enum class DroidKind { Wheeled, Hovering, Turret };

/// The parts a droid's components are wired to.
struct DroidParts {
    eng::Transform* lift = nullptr;      ///< rises on power-up ("Lift")
    eng::Transform* head = nullptr;      ///< the turret's turning head, the others' top
    eng::Transform* eye = nullptr;       ///< origin and axis of sight, just outside the body
    eng::Transform* gunPivot = nullptr;  ///< the weapon's aiming axis
    std::vector<eng::Transform*> muzzles;
    eng::Transform* wheelL = nullptr;
    eng::Transform* wheelR = nullptr;
    std::vector<eng::GameObject*> guns;  ///< what breaks off a wreck
};

/// Builds the look of `kind` under `root` (its meshes share one white material and carry their
/// colours per vertex, so one working copy can flash or burn the whole droid).
DroidParts BuildDroidLook(DroidKind kind, eng::GameObject& root);
/// The controller every droid plays: "Inactive" (entry) → "PowerUp" → "Active" while the bool
/// "active" holds, "PowerDown" → "Inactive" after; hit and fire triggers, wheel floats.
std::shared_ptr<eng::AnimatorController> DroidController(DroidKind kind);
/// The local height of "Lift" powered down and up.
float LiftDown(DroidKind kind);
float LiftUp(DroidKind kind);

}  // namespace content
