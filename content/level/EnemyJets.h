// The enemy jets of the spaceship battles: one level root per level of the jet mode, each with
// its LevelController listing the jets the level sends. Only the level being played is shown,
// and only in the jet mode.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
namespace game {
class MainManager;
}

namespace content {

/// Jets of level `levelNum` (zero-based): three on the first level, one more a level, at most ten.
int JetsOfLevel(int levelNum);
/// One enemy jet circling `centre`.
eng::GameObject& MakeEnemyJet(const eng::Vec3& centre, float radius, float startAngle, bool clockwise);
/// The level roots of `airPlanes`, around `centre` (where the spaceship starts).
void BuildEnemyJets(game::MainManager& mm, const eng::Vec3& centre, int mode, int levelNum);

}  // namespace content
