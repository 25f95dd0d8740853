// What each game mode puts in the city: the time of day, the district the sky dive lands in, the
// enemy mix and how busy the streets are. The menu's mode cards promise these, so a card's line
// and its mode's profile are kept side by side here.
#pragma once

#include "content/skies/Skies.h"

#include <array>

namespace content {

/// Where the sky dive comes down, among the city's plazas.
enum class Landing {
    WestEdge,       ///< the first plaza of the plan, on the city's west side
    Downtown,       ///< the plaza nearest the city's centre, where the roads are busiest
    FarEast,        ///< the plaza farthest from the west edge
    North,          ///< the plaza farthest north
    NewEachLevel,   ///< a different plaza every level, spread over the city
};

/// Which enemy robots a group is made of.
enum class EnemyMix {
    Mixed,          ///< the two gunner brains in turn, every third robot a brawler
    Brawlers,       ///< two brawlers to every gunner: they close in fast in the dark
    Gunners,        ///< the two gunner brains only: every robot shoots from range
};

struct ModeProfile {
    Skies::Hour time = Skies::Hour::Day;  ///< the light the level is played in
    Landing landing = Landing::WestEdge;
    EnemyMix mix = EnemyMix::Mixed;
    bool beacons = false;       ///< every enemy robot wears a beacon seen across the city
    int extraGroups = 0;        ///< enemy groups beyond (or, negative, below) a level's usual count
    int extraEnemyCars = 0;     ///< laser cars beyond a level's usual count
    int maxVehicles = 10;       ///< traffic cars alive at once
    int maxHumans = 12;         ///< pedestrians alive at once
    float carEvery = 1.0f;      ///< seconds between traffic-car spawns
    const char* objective = "Destroy enemy robots and wrecked traffic to score the points this level asks for.";
};

/// Profiles by `modeIndex`. Modes 4 to 7 play like the career but each in a city of its own.
inline constexpr std::array<ModeProfile, 9> kModeProfiles{{
    {},                                                              // 0 the career
    {},                                                              // 1 space war: jets decide
    {},                                                              // 2 highway rush
    {},                                                              // 3 jets war
    {Skies::Hour::Day, Landing::NewEachLevel, EnemyMix::Mixed, false, 0, 0, 10, 12, 1.0f,
     "Every level drops you into another district. Clear its robots to score the points."},
    {Skies::Hour::Day, Landing::Downtown, EnemyMix::Mixed, false, -1, 2, 20, 18, 0.4f,
     "Downtown is jammed. Wreck the traffic and the laser cars, and the robots, to score."},
    {Skies::Hour::Night, Landing::FarEast, EnemyMix::Brawlers, false, 0, 0, 4, 4, 2.5f,
     "Night on the east side: empty streets and brawlers closing in. Knock them down."},
    {Skies::Hour::Dusk, Landing::North, EnemyMix::Gunners, true, 0, 0, 8, 10, 1.0f,
     "Beacons mark every enemy robot at dusk. Hunt the marked gunners down."},
    {},                                                              // 8 heli strike
}};

/// The profile of `mode`; the career's for any mode outside 0..8.
inline const ModeProfile& ProfileOf(int mode) {
    return mode >= 0 && mode < static_cast<int>(kModeProfiles.size()) ? kModeProfiles[static_cast<size_t>(mode)]
                                                                       : kModeProfiles[0];
}

}  // namespace content
