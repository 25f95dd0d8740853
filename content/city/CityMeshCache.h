// The city's merged meshes, kept by the running engine for its whole run: the city is the same
// on every load of the level (its tuning decides all of it), so a second load takes the first
// one's country, road squares, block grounds and props instead of building thirty megabytes of
// geometry again, and a level reloaded over itself holds one copy of them, not two. Meshes never
// change once built, so sharing them between loads changes nothing a player can see. The key of
// the city's navigation mesh is kept here too, for the same reason.
#pragma once

#include "content/city/BlockDressing.h"
#include "content/city/CityTuning.h"
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <optional>
#include <vector>

namespace content {

class CityMeshCache final : public eng::EngineSystem {
public:
    static constexpr int kOrder = -100000;  // no frame hooks

    /// The running engine's meshes of the city of `tuning`; a city of other tuning than the one
    /// kept starts the cache afresh.
    static CityMeshCache& Of(const CityTuning& tuning);

    /// The ground round the city, built by `build` the first time.
    eng::MeshPtr Country(const std::function<eng::MeshPtr()>& build);
    /// Road square `chunk`, built by `build` the first time.
    eng::MeshPtr Road(int chunk, const std::function<eng::MeshPtr()>& build);
    /// The slab and surface of block `block`, built by `build` the first time.
    eng::MeshPtr BlockGround(int block, const std::function<eng::MeshPtr()>& build);
    /// The props of block `block`, built by `build` the first time (a copy: the meshes are
    /// shared, the few spots come along).
    BlockProps Props(int block, const std::function<BlockProps()>& build);
    /// The key of the city's navigation mesh, worked out by `compute` the first time (it hashes
    /// the whole city's walls and floors, so a level reading a remembered mesh need not).
    uint64_t NavKey(const std::function<uint64_t()>& compute);

private:
    CityTuning tuning_;
    eng::MeshPtr country_;
    std::vector<eng::MeshPtr> roads_, grounds_;
    std::vector<std::optional<BlockProps>> props_;
    std::optional<uint64_t> navKey_;
};

}  // namespace content
