// The city's shared meshes and materials: building shells by size, facade materials by
// palette, and the materials of roads, props and ramps. Shared, so equal buildings draw as
// one instanced call.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>
#include <tuple>
#include <vector>

namespace content {

class CityArt {
public:
    explicit CityArt(const CityTuning& tuning);

    /// The shell of a building plan: walls (slot 0, facade) and roof (slot 1). Cached by size.
    eng::MeshPtr BuildingMesh(const BuildingPlan& plan);
    /// Facade material of a palette.
    const eng::MaterialPtr& Facade(int palette) const { return facades_[static_cast<size_t>(palette)]; }

    eng::MaterialPtr roof;      ///< building roofs
    eng::MaterialPtr ground;    ///< roads, sidewalks, lawns: colours come from the vertices
    eng::MaterialPtr props;     ///< lamps, trees, benches: vertex colours
    eng::MaterialPtr glow;      ///< lamp heads (emissive)
    eng::MaterialPtr ramp;      ///< hazard-striped stunt ramps
    eng::MeshPtr rampMesh;      ///< unit-sized wedge, scaled per ramp

private:
    CityTuning tuning_;
    std::vector<eng::MaterialPtr> facades_;
    std::map<std::tuple<int, int, bool>, eng::MeshPtr> buildingMeshes_;
};

}  // namespace content
