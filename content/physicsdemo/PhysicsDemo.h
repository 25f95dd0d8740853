// The "physicsdemo" scene: a static city block, thirty crates and balls dropped onto its plaza
// where they tumble and stack, and a trigger zone that paints whatever enters it. A quick look
// at the physics module working with real content (`ironshift --scene physicsdemo`).
#pragma once

namespace content {

/// Registers the scene "physicsdemo" (build index 101).
void RegisterPhysicsDemo();

}  // namespace content
