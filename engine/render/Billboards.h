// Camera-facing quads submitted every frame (particles, sparks, glows). Submitted in steps 5-8,
// drawn in step 9 after opaque geometry, then cleared.
#pragma once

#include "engine/core/Math.h"

#include <span>

namespace eng {

enum class BillboardBlend { Alpha, Additive };

struct Billboard {
    Vec3 position{0, 0, 0};
    float size = 1.0f;      ///< world units, full width
    float rotation = 0.0f;  ///< degrees about the view axis
    Color color;
};

/// Queues quads for this frame's render; a no-op in headless runs.
void SubmitBillboards(std::span<const Billboard> quads, BillboardBlend blend, int layer = 0);

}  // namespace eng
