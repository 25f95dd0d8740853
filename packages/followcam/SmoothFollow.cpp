/*
 * Eases only the camera's yaw and height; its flat position is then computed from the eased yaw,
 * so the horizontal distance to the target stays exact. Snap() and LateUpdate() share Place(),
 * differing only in whether the easing is skipped.
 */
#include "packages/followcam/SmoothFollow.h"

#include "engine/core/Time.h"

#include <cmath>

namespace followcam {

namespace {
float Ease(float from, float to, float damping, float dt, bool snap) {
    if (snap || damping <= 0) return to;
    return from + (to - from) * (1.0f - std::exp(-damping * dt));
}
/// Eases an angle in degrees the short way round.
float EaseAngle(float from, float to, float damping, float dt, bool snap) {
    // Wraps the difference into -180 to 180. From 350 to 10: -340 + 540 = 200, less 180 is 20, so
    // it turns 20 degrees onward and not 340 back.
    const float diff = std::fmod(std::fmod(to - from, 360.0f) + 540.0f, 360.0f) - 180.0f;
    return from + Ease(0, diff, damping, dt, snap);
}
}  // namespace

void SmoothFollow::OnEnable() { Snap(); }
void SmoothFollow::Snap() { Place(0, true); }
void SmoothFollow::LateUpdate() { Place(eng::Time::deltaTime, false); }

void SmoothFollow::Place(float dt, bool snap) {
    if (!target) return;
    const eng::Vec3 goal = target->position();
    const float wantedYaw = target->eulerAngles().y;
    const eng::Vec3 euler = transform().eulerAngles();
    const float yaw = EaseAngle(euler.y, wantedYaw, rotationDamping, dt, snap);
    const float y = Ease(transform().position().y, goal.y + height, heightDamping, dt, snap);
    const float r = glm::radians(yaw);
    // At yaw 0 the target faces +z, so this is (0, 0, -distance).
    const eng::Vec3 back{-std::sin(r) * distance, 0, -std::cos(r) * distance};
    transform().SetPosition({goal.x + back.x, y, goal.z + back.z});
    transform().LookAt(goal);
}

}  // namespace followcam
