// The city's population counted from the objects themselves: every traffic car, pedestrian and
// dragon the spawner made carries a DistanceCleanup saying which it is.
#pragma once

#include "engine/core/Prefab.h"
#include "game/behaviours/DistanceCleanup.h"

namespace e2e {

struct TrafficCensus {
    int cars = 0, people = 0, dragons = 0;

    static TrafficCensus Take() {
        TrafficCensus c;
        for (game::DistanceCleanup* d : eng::FindObjectsOfType<game::DistanceCleanup>(true)) {
            c.cars += d->vehicle;
            c.people += d->human;
            c.dragons += d->dragon;
        }
        return c;
    }
};

}  // namespace e2e
