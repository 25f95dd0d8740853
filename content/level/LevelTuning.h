// Every tuning value of the level scene in one place: points targets per mode and level, the
// player's health, and how the enemy robots are spread over the city and sent in.
#pragma once

#include "content/level/ModeProfiles.h"
#include "content/menu/MenuTuning.h"
#include "content/traffic/EnemyCars.h"

#include <algorithm>
#include <vector>

namespace content::LevelTuning {

/// Levels each mode offers: as many as the menu has level buttons, so every level a player can
/// pick has its target and its jets.
inline constexpr int kLevelsPerMode = MenuTuning::LevelButtons;
/// The player's health at the start of every run.
inline constexpr int kPlayerHealth = 1000;

/// Enemy robots in one group of level `levelNum` (zero-based); a group stands on one plaza and is
/// sent in as one wave. Three, and one more from the seventh and from the thirteenth level: the
/// city has room for eight groups, so later levels field bigger ones.
inline int EnemyGroupSize(int levelNum) { return 3 + std::clamp(levelNum, 0, 15) / 6; }
/// Groups of level `levelNum` (zero-based) in `mode`: three on the first level, one more a level,
/// at most eight, shifted by the mode's profile (never below two).
inline int EnemyGroups(int levelNum, int mode = 0) {
    return std::clamp(std::clamp(3 + levelNum, 3, 8) + ProfileOf(mode).extraGroups, 2, 8);
}
/// Laser cars parked in the city in level `levelNum` of `mode`.
inline int EnemyCars(int levelNum, int mode) { return EnemyCarCount(levelNum) + ProfileOf(mode).extraEnemyCars; }
/// What an enemy robot pays when it goes down (a laser car pays the same).
inline constexpr int kEnemyKillPoints = 500;
/// Points the enemy robots of a level pay in all. The waves send every one of them at the
/// player, so these are the points a player is sure to meet; the laser cars wait at their posts.
inline int EnemyRobotPoints(int levelNum, int mode) {
    return kEnemyKillPoints * EnemyGroups(levelNum, mode) * EnemyGroupSize(levelNum);
}
/// A target never asks for more than this share of what the robots pay: a robot lost off a
/// roof or stuck behind a wall must not make a level unwinnable.
inline constexpr float kTargetShareOfRobots = 0.7f;
/// No enemy group stands within this many metres of where the sky dive lands, or of the
/// tutorial yard; the first wave has a walk to make before it reaches the player.
inline constexpr float kLandingClearRadius = 70.0f;
/// Metres between the posts of two groups, so the groups are spread over the city rather than
/// bunched; a group sent in walks a street or two to reach the player.
inline constexpr float kGroupSpacing = 150.0f;
/// Metres around its post over which a group's robots stand.
inline constexpr float kGroupRadius = 5.0f;
/// A group on guard joins the fight when the player comes this close, metres; it must stay
/// below kLandingClearRadius, so the landing wakes nobody.
inline constexpr float kEngageDistance = 40.0f;
static_assert(kEngageDistance < kLandingClearRadius, "the landing spot must not wake a group");

/// Points target of each level of `mode`: `step` more each level up to the sixth, half a step
/// more each level after it (the city holds no more than eight groups, so later levels grow by
/// bigger groups, not more of them), and never more than the share above of what the level's
/// robots pay, in whole kills' worth of 500 points.
inline std::vector<int> PointsToScore(int mode) {
    int first = 1000, step = 1000;
    switch (mode) {
        case 0: first = 1000; break;  // an enemy robot is worth 500: two kills win the first level
        case 3: first = 1500; break;  // the jets war mode asks for more
        case 4: first = 2000; break;
        case 5: first = 1500; break;  // fewer robots downtown; the traffic pays on top
        case 6: first = 2500; break;
        case 7: first = 3000; break;
        case 8: first = 3000; break;
        default: break;               // modes 1 and 2 play for jets and the flight
    }
    constexpr int kKnee = 5;  // the last level of full steps
    std::vector<int> targets;
    for (int level = 0; level < kLevelsPerMode; ++level) {
        const int rising = first + step * std::min(level, kKnee) + step / 2 * std::max(level - kKnee, 0);
        const int reachable = static_cast<int>(kTargetShareOfRobots * static_cast<float>(EnemyRobotPoints(level, mode)));
        targets.push_back(std::min(rising, reachable / kEnemyKillPoints * kEnemyKillPoints));
    }
    return targets;
}

}  // namespace content::LevelTuning
