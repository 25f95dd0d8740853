// Every tuning value of the level scene in one place: points targets per mode and level, the
// player's health, how many enemies stand in the city.
#pragma once

#include <vector>

namespace content::LevelTuning {

/// Levels each mode offers.
inline constexpr int kLevelsPerMode = 12;
/// The player's health at the start of every run.
inline constexpr int kPlayerHealth = 1000;
/// Enemy robots standing on the city's plazas.
inline constexpr int kEnemyRobots = 24;

/// Points target of each level of `mode`, rising level by level.
inline std::vector<int> PointsToScore(int mode) {
    int first = 1000, step = 1000;
    switch (mode) {
        case 0: first = 1000; step = 1000; break;  // an enemy robot is worth 500
        case 3: first = 1500; step = 1500; break;  // the jets war mode asks for more
        case 4: first = 2000; step = 1000; break;
        case 5: first = 2500; step = 1000; break;
        case 6: first = 3000; step = 1500; break;
        case 7: first = 3500; step = 1500; break;
        case 8: first = 4000; step = 2000; break;
        default: first = 1000; step = 1000; break;  // modes 1 and 2 play for jets and the flight
    }
    std::vector<int> targets;
    for (int level = 0; level < kLevelsPerMode; ++level) targets.push_back(first + step * level);
    return targets;
}

}  // namespace content::LevelTuning
