// The rest of the engine's moving parts beside the falling bodies: an agent that walks round a
// crate on a navigation mesh baked from the block, a waving rig driven by an animator, and a
// tweened beacon bobbing over the plaza.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace content {

/// Walks its agent between two points for ever.
class Patrol final : public eng::Behaviour {
public:
    eng::Vec3 a{0, 0, 0};
    eng::Vec3 b{0, 0, 0};
    int legs = 0;  ///< legs walked so far
    void Start() override;
    void Update() override;

private:
    bool towardB_ = true;
};

/// Bakes the navigation mesh from the scene's static colliders once the scene is awake (its
/// objects are not findable while the scene is still being built).
class NavBake final : public eng::Behaviour {
public:
    void Start() override;
};

/// Bakes the block's navigation mesh (ground and buildings) and places the walker and its crate.
void BuildWalker();
/// A robot-like rig of boxes whose arms and head an animator moves in a loop.
void BuildWavingRig();
/// A glowing beacon that bobs and turns through tweens.
void BuildBeacon();

}  // namespace content
