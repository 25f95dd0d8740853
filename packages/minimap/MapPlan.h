// What a minimap draws: flat coloured rectangles on the ground plane (x, z in world metres), in
// the order given (later ones on top). A game turns its own layout into these.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace minimap {

/// The height the map lies at: below any world, so no scene view ever shows it.
inline constexpr float kMapPlaneY = -200.0f;

struct MapArea {
    eng::Vec2 min{0, 0}, max{0, 0};  ///< world x, z
    eng::Color color = eng::Color::White();
};

struct MapPlan {
    std::vector<MapArea> areas;
    eng::Color background{0.12f, 0.14f, 0.16f, 1.0f};  ///< what shows outside every area
};

}  // namespace minimap
