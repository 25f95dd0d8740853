/*
 * Walks an index along the patrol points; the caller keeps the index and the direction between
 * calls.
 */
#include "game/enemies/droids/PatrolRoute.h"

#include "engine/core/GameObject.h"

namespace game {

eng::Vec3 PatrolRoute::PointAt(int i) {
    if (patrolPoints.empty()) return transform().position();
    const auto& p = patrolPoints[static_cast<size_t>(std::clamp(i, 0, count() - 1))];
    return p ? p->position() : transform().position();
}

// With four points, going +1 from 3 gives 2 and flips the direction in ping-pong, else 0; going -1
// from 0 wraps to 3.
int PatrolRoute::Next(int current, int& direction) const {
    const int n = count();
    if (n <= 1) return 0;
    int next = current + direction;
    if (next >= 0 && next < n) return next;
    if (pingPong) {
        direction = -direction;
        return current + direction;
    }
    return next < 0 ? n - 1 : 0;
}

}  // namespace game
