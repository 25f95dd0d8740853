// What a block looks like besides its buildings: the raised sidewalk slab and its surface
// (paving, lawn or plaza stone), and the small props (street lights, trees, benches, planters)
// merged into one mesh per block so a block's props draw in two calls.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

#include <vector>

namespace content {

/// Appends the block's slab and surface to `b` (vertex colours, ground material).
void AppendBlockGround(eng::MeshBuilder& b, const CityLayout& city, const CityBlock& block);

struct BlockProps {
    eng::MeshPtr mesh;                 ///< slot 0: props; slot 1: lamp heads (glow); nullptr when empty
    std::vector<eng::Vec3> plazaSpots; ///< open points of a plaza where enemies stand
    std::vector<eng::Vec3> lampFeet;   ///< where each street light's pole meets the sidewalk
};

/// The block's props, placed from the city's seed and the block's index.
BlockProps BuildBlockProps(const CityLayout& city, int blockIndex);

}  // namespace content
