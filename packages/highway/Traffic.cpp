#include "packages/highway/Traffic.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "packages/highway/TrafficCar.h"

#include <algorithm>
#include <cmath>

namespace highway {

float Traffic::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

void Traffic::Awake() { random_.seed(seed); }

void Traffic::Start() { MakePool(); }

void Traffic::MakePool() {
    if (!made_) random_.seed(seed);
    made_ = true;
    if (!makeCar) {
        if (!warnedNoMaker_) eng::Log::Error("Traffic: no makeCar set; the highway stays empty");
        warnedNoMaker_ = true;
        return;
    }
    // A pool made larger later (a harder stretch, a benchmark) tops itself up here.
    for (int i = made(); i < poolSize; ++i) {
        eng::GameObject& go = makeCar(variants > 0 ? i % variants : 0);
        TrafficCar* car = go.GetComponent<TrafficCar>();
        if (!car) {
            eng::Log::Error("Traffic: the car made for variant {} has no TrafficCar on its root; the pool stops at {}",
                            i % std::max(variants, 1), made());
            eng::Destroy(go);
            poolSize = made();
            return;
        }
        go.SetActive(false);
        pool_.emplace_back(*car);
        launchedBefore_.push_back(false);
    }
}

int Traffic::activeCount() const {
    int n = 0;
    for (const auto& car : pool_)
        if (car && car->gameObject().activeSelf()) ++n;
    return n;
}

int Traffic::TargetCount(float metres) const {
    const int extra = metresPerExtraCar > 0 ? static_cast<int>(std::max(0.0f, metres) / metresPerExtraCar) : 0;
    return std::min(startCars + extra, static_cast<int>(pool_.size()));
}

bool Traffic::LaneFree(float lane, float z) const {
    for (const auto& car : pool_) {
        if (!car || !car->gameObject().activeSelf()) continue;
        const eng::Vec3 p = car->transform().position();
        const bool inLane = std::fabs(p.x - lane) < 2.5f || std::fabs(car->laneX - lane) < 0.5f;
        if (inLane && std::fabs(p.z - z) < minGap) return false;
    }
    return true;
}

bool Traffic::Launch(TrafficCar& car, float playerZ) {
    if (lanes.empty()) return false;
    const float metres = playerZ - startZ;
    const float gain = kmhGainPerKm * std::max(0.0f, metres) / 1000.0f;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const float lane = lanes[std::uniform_int_distribution<size_t>(0, lanes.size() - 1)(random_)];
        // The first cars stand spread along the road the player sees; later ones come on out of sight.
        const bool starting = launches_ < startCars;
        const float z = starting ? playerZ + Uniform(firstSpawnAhead, spawnAhead + spawnSpread) : playerZ + spawnAhead + Uniform(0.0f, spawnSpread);
        if (!LaneFree(lane, z)) continue;
        // The player's own lane starts clear, so the first seconds are for getting up to speed.
        if (starting && player && std::fabs(lane - player->position().x) < 1.0f && z < playerZ + clearStart) continue;
        const float kmh = Uniform(minKmh + gain, maxKmh + gain);
        car.Launch({lane, 0.0f, z}, lane, kmh / 3.6f);
        return true;
    }
    return false;
}

void Traffic::Refresh(float z) {
    if (!made_ || made() < poolSize) MakePool();
    // Take back what the player left behind or what ran away from a stopped player.
    for (const auto& ref : pool_) {
        TrafficCar* car = ref.get();
        if (!car || !car->gameObject().activeSelf()) continue;
        const float dz = car->transform().position().z - z;
        if (dz < -takeBackBehind || dz > takeBackAhead) car->gameObject().SetActive(false);
    }
    // Fill the road up to the count for this far into the run; a wrecked car hidden by its
    // damage receiver is free again like any other.
    int missing = TargetCount(z - startZ) - activeCount();
    for (size_t i = 0; i < pool_.size() && missing > 0; ++i) {
        TrafficCar* car = pool_[i].get();
        if (!car || car->gameObject().activeSelf()) continue;
        if (!Launch(*car, z)) break;  // every lane is full where cars come on: try next frame
        if (launchedBefore_[i]) ++reuses_;
        ++launches_;
        launchedBefore_[i] = true;
        --missing;
    }
    // Now and then a car drifts into a free neighbouring lane.
    const float playerX = player ? player->position().x : 1e9f;
    const float chance = laneChangeChance * eng::Time::deltaTime;
    for (const auto& ref : pool_) {
        TrafficCar* car = ref.get();
        if (!car || !car->gameObject().activeSelf() || car->immobilized || car->changingLane()) continue;
        if (Uniform(0.0f, 1.0f) >= chance) continue;
        auto it = std::find_if(lanes.begin(), lanes.end(), [car](float l) { return std::fabs(l - car->laneX) < 0.1f; });
        if (it == lanes.end()) continue;
        const size_t at = static_cast<size_t>(it - lanes.begin());
        const size_t to = (at == 0 || (at + 1 < lanes.size() && Uniform(0.0f, 1.0f) < 0.5f)) ? at + 1 : at - 1;
        if (to >= lanes.size()) continue;
        // Never into the player's side: a car drifting over from beside the player would be a
        // crash the player could not see coming.
        const eng::Vec3 pos = car->transform().position();
        const bool playerThere = std::fabs(playerX - lanes[to]) < 3.0f && std::fabs(z - pos.z) < minGap;
        if (!playerThere && LaneFree(lanes[to], pos.z)) car->ChangeLane(lanes[to]);
    }
}

void Traffic::Update() {
    if (eng::Transform* p = player.get()) Refresh(p->position().z);
}

}  // namespace highway
