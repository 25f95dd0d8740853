// What a block looks like besides its buildings: the raised sidewalk slab and its surface
// (paving, lawn or plaza stone), and the small props (street lights, trees, benches, planters)
// merged into one mesh per block so a block's props draw in two calls (the props and the lit lamp
// heads), and a far copy of the props for cameras high over the city: coarse trees and planters,
// without poles and benches. The lamp heads are one mesh seen from near and far alike.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

#include <vector>

namespace content {

/// Appends the block's slab and surface to `b` (vertex colours, ground material).
void AppendBlockGround(eng::MeshBuilder& b, const CityLayout& city, const CityBlock& block);

struct BlockProps {
    eng::MeshPtr mesh;                 ///< the props (vertex colours); nullptr when the block has none
    eng::MeshPtr farMesh;              ///< the same seen from afar (kPropsFarDistance and more)
    eng::MeshPtr lampHeads;            ///< the street lights' lit heads (glow), the same near and far; nullptr: none
    std::vector<eng::Vec3> plazaSpots; ///< open points of a plaza where enemies stand
    std::vector<eng::Vec3> lampFeet;   ///< where each street light's pole meets the sidewalk
};

/// Metres from a block's props beyond which the far copy stands in: a tree is a dozen pixels
/// across there at 1280x720, a pole or a bench under one.
inline constexpr float kPropsFarDistance = 220.0f;

/// The deep pond of a park: the quarter of low x and high z, off its crossing paths, away from
/// the low corner where a mission giver may stand and from the open lawn of the high one. No
/// tree grows in it; the level fills it with water.
GroundRect ParkPond(const CityBlock& park);

/// The block's props, placed from the city's seed and the block's index.
BlockProps BuildBlockProps(const CityLayout& city, int blockIndex);

}  // namespace content
