// The laser-armed enemy cars of the city and where a level puts them: a few parked at road
// crossings well away from where the player lands, each starting its chase when the player comes
// within reach of its post.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace content {

/// An enemy car at `position`: tagged "Enemy", on its agent a metre over the road, its beam
/// hidden until it fires, loose panels that fall off when it dies.
eng::GameObject& MakeEnemyCar(const eng::Vec3& position);
/// How many enemy cars `levelNum` (zero-based) holds: none in the first three levels (their
/// beams end a run fast), then one more every second level, at most 4.
int EnemyCarCount(int levelNum);
/// Spots for them: among `posts`, the ones between 300 and 600 m from `landing`, spread out.
std::vector<eng::Vec3> PlanEnemyCars(const std::vector<eng::Vec3>& posts, const eng::Vec3& landing, int count);

/// Holds an enemy car parked at its post until the player comes within `wakeRadius`; then it
/// lets the car chase and goes.
class EnemyCarPost : public eng::Behaviour {
public:
    float wakeRadius = 180.0f;  ///< metres
    void Update() override;

private:
    float check_ = 0.0f;
};

}  // namespace content
