// The highway traffic: a fixed pool of cars made once, launched ahead of the player in free lanes
// and taken back once far behind or far ahead, so a run of any length never makes or destroys a
// car. A car wrecked in play (hidden by its damage receiver) is free for the pool again and comes
// back whole. The traffic thickens and quickens as the run goes on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <random>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace highway {

class TrafficCar;

class Traffic final : public eng::Behaviour {
public:
    /// Makes car `variant` (0, 1, 2, ... round the pool) with a TrafficCar on its root; required.
    std::function<eng::GameObject&(int variant)> makeCar;
    int poolSize = 24;                   ///< cars made at start (raising it later makes the rest); default 24
    int variants = 3;                    ///< how many kinds makeCar knows; default 3
    std::vector<float> lanes{-5.4f, -1.8f, 1.8f, 5.4f};  ///< x of each lane's centre, metres
    eng::Ref<eng::Transform> player;     ///< what the traffic gathers round; required
    float spawnAhead = 170.0f;           ///< metres ahead of the player where cars come on; default 170
    float spawnSpread = 90.0f;           ///< they come on up to this much further; default 90
    float firstSpawnAhead = 45.0f;       ///< the cars on the road at the start spread from here on; default 45
    float clearStart = 130.0f;           ///< and leave the player's lane free this far; default 130
    float takeBackBehind = 45.0f;        ///< metres behind the player where cars are taken back; default 45
    float takeBackAhead = 320.0f;        ///< and ahead (cars that outran a stopped player); default 320
    float minGap = 24.0f;                ///< metres kept free in a lane around a new car; default 24
    int startCars = 10;                  ///< cars on the road at the start; default 10
    float metresPerExtraCar = 250.0f;    ///< one car more on the road every this many metres; default 250
    float minKmh = 60.0f, maxKmh = 95.0f;///< speeds at the start, km/h
    float kmhGainPerKm = 6.0f;           ///< both rise by this much per kilometre driven; default 6
    float laneChangeChance = 0.08f;      ///< per car and second; default 0.08
    float startZ = 0.0f;                 ///< where the run starts; the distance counts from here
    uint32_t seed = 7;                   ///< the traffic of a run is the same for the same seed

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Launches and takes back cars for a player at `z` (Update does this every frame).
    void Refresh(float z);
    /// Cars of the pool, shown or not.
    const std::vector<eng::Ref<TrafficCar>>& pool() const { return pool_; }
    /// Cars on the road now.
    int activeCount() const;
    /// How many cars the road holds at distance `metres` into the run.
    int TargetCount(float metres) const;
    /// Launches that reused a car already launched before.
    int reuses() const { return reuses_; }
    /// Cars made so far (poolSize once the first frame ran).
    int made() const { return static_cast<int>(pool_.size()); }

private:
    void MakePool();
    bool LaneFree(float lane, float z) const;
    bool Launch(TrafficCar& car, float playerZ);
    std::vector<eng::Ref<TrafficCar>> pool_;
    std::vector<bool> launchedBefore_;
    std::mt19937 random_;
    float Uniform(float lo, float hi);
    int reuses_ = 0;
    int launches_ = 0;
    bool made_ = false;
    bool warnedNoMaker_ = false;
};

}  // namespace highway
