// Road geometry: carriageways, crossings, lane and centre markings and zebra crossings, merged
// into one mesh per square of the city so a whole district of road draws in one call.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/render/Mesh.h"

namespace content {

/// The roads whose centre lies in `area` (x, z), as one vertex-coloured mesh at road height.
eng::MeshPtr BuildRoadMesh(const CityLayout& city, const GroundRect& area);

}  // namespace content
