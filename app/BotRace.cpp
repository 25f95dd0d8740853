// The bot on the highway: after the count-down it holds the throttle up to a cruising speed,
// looks a few car lengths ahead for a lane with no car in it and steers over, brakes when a car
// blocks the way, and drives on until the run ends. The results screen is read, then MENU (or,
// on a tour, now and then RACE AGAIN).
#include "app/BotPlayer.h"

#include "engine/core/Transform.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/Traffic.h"
#include "packages/highway/TrafficCar.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using highway::HighwayRacer;
using highway::TrafficCar;

/// The nearest moving traffic car ahead of `racer` within `reach` metres whose lane is within
/// `lateral` metres of x.
const TrafficCar* CarAhead(const HighwayRacer& racer, float x, float reach, float lateral) {
    if (!racer.traffic) return nullptr;
    const float z = racer.transform().position().z;
    const TrafficCar* best = nullptr;
    for (const auto& ref : racer.traffic->pool()) {
        const TrafficCar* c = ref.get();
        if (!c || !c->gameObject().activeSelf() || c->immobilized) continue;
        const eng::Vec3 p = c->transform().position();
        const float dz = p.z - z;
        if (dz < 3.0f || dz > reach || std::fabs(p.x - x) > lateral) continue;
        if (!best || p.z < best->transform().position().z) best = c;
    }
    return best;
}

/// The lane centre with no car in the next `reach` metres nearest the car, the current one first.
float FreeLane(const HighwayRacer& racer, float reach) {
    const float x = racer.transform().position().x;
    float best = x, bestCost = 1e9f;
    for (float lane : racer.lanes) {
        const float cost = (CarAhead(racer, lane, reach, 1.6f) ? 1000.0f : 0.0f) + std::fabs(lane - x);
        if (cost < bestCost) best = lane, bestCost = cost;
    }
    return best;
}

}  // namespace

void BotPlayer::ActInRace(double dt) {
    const HighwayRacer& racer = *HighwayRacer::instance;
    if (Shown("RaceScreens/RaceResults")) {
        ReleaseAll();
        if (!resultsCounted_) {
            resultsCounted_ = true;
            ++races_;
            ++visitsOfMode_;
        }
        resultShown_ += dt;
        if (resultShown_ < 2.0) return;  // the coins and diamonds paid are read first
        const bool again = !fixedMode_ && visitsOfMode_ < 2 && Chance() < 0.2f;
        TapIfShown(again ? "RaceScreens/RaceResults/Card/AgainButton" : "RaceScreens/RaceResults/Card/MenuButton");
        return;
    }
    if (Shown("RaceScreens/RacePause")) {
        TapIfShown("RaceScreens/RacePause/Card/ResumeButton");
        return;
    }
    if (racer.phase() != highway::RunPhase::Running) {
        ReleaseAll();
        return;
    }
    // Steer toward the free lane: the heading wanted grows with the way to go, a little at most.
    const float x = racer.transform().position().x;
    const float goal = FreeLane(racer, 80.0f);
    const eng::Vec3 f = racer.transform().forward();
    const float want = std::clamp(0.1f * (goal - x), -0.15f, 0.15f);
    const float err = want - std::atan2(f.x, f.z);
    std::set<std::string, std::less<>> keys;
    const bool blocked = CarAhead(racer, x, 30.0f, 2.2f) != nullptr;
    if (blocked && racer.kmh() > 60.0f) keys.insert("s");
    else if (racer.kmh() < 115.0f) keys.insert("w");
    if (err > 0.012f) keys.insert("d");
    else if (err < -0.012f) keys.insert("a");
    HoldOnly(keys);
}

}  // namespace app
