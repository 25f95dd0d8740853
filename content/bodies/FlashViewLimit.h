// Keeps a glowing sphere (a transformation's flash) to a share of the view: however large its
// clip scales it, it never spans more than `maxViewShare` of the height of a camera that draws it
// to the screen, so a camera close by, or inside it, never sees one colour from edge to edge.
// Runs in LateUpdate, after the clip has set this frame's scale and before drawing.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class FlashViewLimit : public eng::Cloneable<FlashViewLimit, eng::Behaviour> {
public:
    float radius = 1.0f;         ///< the sphere's radius at scale 1, metres
    float maxViewShare = 0.35f;  ///< the greatest part of a camera's view height it may span; default 0.35

    /// The largest radius a sphere `distance` metres in front of a camera with a vertical field
    /// of view of `fovDegrees` may have to span at most `share` of the view's height.
    static float LargestRadius(float distance, float fovDegrees, float share);

    void LateUpdate() override;
};

}  // namespace content
