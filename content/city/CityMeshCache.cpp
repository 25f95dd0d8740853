/*
 * Hands out pieces of the city that are built on first request and then kept. Of finds or adds the
 * engine's one cache and empties it when the tuning differs. The getters then run their callback
 * only when the slot is empty.
 */
#include "content/city/CityMeshCache.h"

#include <algorithm>

namespace content {
namespace {

/// The slot `index` of `slots`, made room for.
template <typename T>
T& Slot(std::vector<T>& slots, int index) {
    const size_t i = static_cast<size_t>(std::max(index, 0));
    // Growing can move the slots, so a build callback must not ask for a higher index of the same
    // list.
    if (slots.size() <= i) slots.resize(i + 1);
    return slots[i];
}

eng::MeshPtr Keep(eng::MeshPtr& slot, const std::function<eng::MeshPtr()>& build) {
    // A null result is not remembered: the next call builds again.
    if (!slot) slot = build();
    return slot;
}

}  // namespace

CityMeshCache& CityMeshCache::Of(const CityTuning& tuning) {
    eng::Engine& engine = eng::Engine::Get();
    CityMeshCache* cache = engine.GetSystem<CityMeshCache>();
    if (!cache) cache = &engine.AddSystem(std::make_unique<CityMeshCache>(), kOrder);
    else if (!(cache->tuning_ == tuning)) {
        // Slots are keyed by index alone, so anything left here would be served to the new city.
        cache->country_ = nullptr;
        cache->roads_.clear();
        cache->grounds_.clear();
        cache->props_.clear();
        cache->navKey_.reset();
    }
    cache->tuning_ = tuning;
    return *cache;
}

eng::MeshPtr CityMeshCache::Country(const std::function<eng::MeshPtr()>& build) { return Keep(country_, build); }

eng::MeshPtr CityMeshCache::Road(int chunk, const std::function<eng::MeshPtr()>& build) {
    return Keep(Slot(roads_, chunk), build);
}

eng::MeshPtr CityMeshCache::BlockGround(int block, const std::function<eng::MeshPtr()>& build) {
    return Keep(Slot(grounds_, block), build);
}

BlockProps CityMeshCache::Props(int block, const std::function<BlockProps()>& build) {
    std::optional<BlockProps>& slot = Slot(props_, block);
    if (!slot) slot = build();
    return *slot;
}

uint64_t CityMeshCache::NavKey(const std::function<uint64_t()>& compute) {
    if (!navKey_) navKey_ = compute();
    return *navKey_;
}

}  // namespace content
