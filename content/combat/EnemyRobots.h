// The enemy robots of a level: gunners of both brains and brawlers in groups spread over the
// city's open posts, away from the landing spot, sent at the player wave by wave; each with its
// agent, hand guns, damage receiver and impact effect.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace content {

/// The child that marks a robot of a mode that marks its enemies.
inline constexpr const char* kBeaconName = "Beacon";

/// Which brain and weapon an enemy robot has.
enum class EnemyKind { Gunner, CustomGunner, Brawler };

/// The kind of the `index`-th robot: the first brain and the second alternate as gunners, every
/// third robot is a brawler.
EnemyKind EnemyKindAt(int index);
/// Hit points of an enemy robot in `levelNum` (zero-based): a power's 500 always kills it.
int EnemyHitPoints(int levelNum);

/// One enemy robot of `kind` at `position`, under `parent`.
eng::GameObject& MakeLevelEnemy(EnemyKind kind, const eng::Vec3& position, eng::Transform* parent, int levelNum);
/// Where the groups of `levelNum` of `modeIndex` stand, in the order they are sent: chosen among
/// `posts` (open ground, at its surface height) that are clear of `landing` and of every point of
/// `keepClear`, nearest the landing first, each group a spacing away from the others; a group's
/// robots stand round its post.
std::vector<std::vector<eng::Vec3>> PlanEnemyGroups(const std::vector<eng::Vec3>& posts, const eng::Vec3& landing,
                                                    const std::vector<eng::Vec3>& keepClear, int levelNum,
                                                    int modeIndex = 0);
/// The kind of the `index`-th robot of a level of `modeIndex`, by the mode's enemy mix.
EnemyKind EnemyKindFor(int modeIndex, int index);
/// The robots of a level under `levelRoot`, one group per entry, kinds by the mode's mix, on
/// guard until the root's wave controller sends them in; a mode that marks its robots gives each
/// a beacon.
void PlaceEnemyRobots(eng::Transform& levelRoot, const std::vector<std::vector<eng::Vec3>>& groups, int modeIndex,
                      int levelNum);

}  // namespace content
