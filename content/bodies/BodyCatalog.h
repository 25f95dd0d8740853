// Every body prefab of the game in one table: what it is called, its tag, the attach points the
// game looks up on it and what physics it carries. The showroom lines them up from here and the
// tests walk it, so a new body is added in one place.
#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace content {

enum class BodyPhysics {
    Dynamic,    ///< a rigid body moved by forces (robots, ground vehicles)
    Floating,   ///< a rigid body without gravity (flight models hold it up)
    Kinematic,  ///< a rigid body moved by its transform (the aeroplane, pickups)
};

struct BodyEntry {
    std::string name;                            ///< e.g. "Robot Blaze", "Bus Titan", "Coin"
    const char* tag;                             ///< tag of the root
    BodyPhysics physics;
    bool trigger;                                ///< the root's collider is a trigger volume
    std::vector<const char*> attachPoints;       ///< child paths the game finds by name
    std::function<eng::GameObject&()> build;     ///< builds a fresh one
    float spacing;                               ///< metres it needs in a line-up
};

/// All bodies: the robot, car, bus, helicopter, spaceship, flying car, flying bus, hoverboard
/// and skateboard of each character, then the aeroplane, enemy robot, pedestrian and pickups.
const std::vector<BodyEntry>& BodyCatalog();

/// Builds every body of the catalog under `parent` in a row along +X, each facing -Z (towards
/// a camera standing in front of the row).
void LineUpBodies(eng::Transform& parent);

}  // namespace content
