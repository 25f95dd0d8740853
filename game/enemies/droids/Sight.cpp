#include "game/enemies/droids/Sight.h"

namespace game {

bool Sight::IsVisible(const eng::Bounds& bounds, const eng::Transform& eye, float fov, float rangeMin, float rangeMax) {
    const eng::Vec3 from = eye.position();
    eng::Vec3 d = bounds.center - from;
    const float d2 = glm::dot(d, d);
    if (d2 > rangeMax * rangeMax || d2 < rangeMin * rangeMin) return false;
    const float half = fov * 0.5f;
    const eng::Vec3 forward = eye.forward();
    if (eng::Angle(forward, d) < half) return true;
    // A tall target half out of view still shows its head or its feet.
    d.y = bounds.max().y - from.y;
    if (eng::Angle(forward, d) < half) return true;
    d.y = bounds.min().y - from.y;
    return eng::Angle(forward, d) < half;
}

}  // namespace game
