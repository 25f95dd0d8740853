// The enemy robots of a level: gunners of both brains and brawlers, placed on the spots the
// level scene chooses, with their agent, hand guns, damage receiver and impact effect.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace content {

/// Which brain and weapon an enemy robot has.
enum class EnemyKind { Gunner, CustomGunner, Brawler };

/// The kind of the `index`-th robot: the first brain and the second alternate as gunners, every
/// third robot is a brawler.
EnemyKind EnemyKindAt(int index);
/// Hit points of an enemy robot in `levelNum` (zero-based): a power's 500 always kills it.
int EnemyHitPoints(int levelNum);

/// One enemy robot of `kind` at `position`, under `parent`.
eng::GameObject& MakeLevelEnemy(EnemyKind kind, const eng::Vec3& position, eng::Transform* parent, int levelNum);
/// The robots of a level under `levelRoot`, one per spot, in kind order.
void PlaceEnemyRobots(eng::Transform& levelRoot, const std::vector<eng::Vec3>& spots, int modeIndex, int levelNum);

}  // namespace content
