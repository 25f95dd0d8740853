/*
 * Moves one car along +z in fixed steps while easing its x towards laneX. A lane change is simply
 * laneX differing from the current x: setting it starts the drift and FixedUpdate ends it on
 * arrival. Launch clears the state of the previous use while the object is hidden, then shows it.
 */
#include "packages/highway/TrafficCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace highway {

void TrafficCar::Launch(const eng::Vec3& position, float lane, float metresPerSecond) {
    eng::GameObject& go = gameObject();
    go.SetActive(false);  // a car still shown is taken off first, so the launch always restores it
    transform().SetPositionAndRotation(position, eng::Quaternion::identity);
    laneX = lane;
    speed = metresPerSecond;
    immobilized = false;
    passed = false;
    wasAhead = true;
    touched = false;
    lastHitTime = -1e9;
    sideSpeed_ = 0.0f;
    go.SetActive(true);
}

eng::Vec3 TrafficCar::velocity() const {
    // FixedUpdate stops at a wreck and leaves sideSpeed_ at its last value, so the stored speeds
    // cannot be used here.
    if (immobilized) return {0, 0, 0};
    return {sideSpeed_, 0, speed};
}

bool TrafficCar::changingLane() const { return std::fabs(transform().position().x - laneX) > 0.05f; }

void TrafficCar::FixedUpdate() {
    if (immobilized) return;
    const float dt = eng::Time::deltaTime;
    eng::Vec3 p = transform().position();
    const float dx = laneX - p.x;
    const float step = laneChangeSpeed * dt;
    // The last step covers just what is left: at 2.2 m/s and 0.02 s a step is 0.044 m, so a
    // remaining 0.01 m gives 0.5 m/s and lands on the lane's centre without overshooting.
    sideSpeed_ = std::fabs(dx) <= step ? dx / (dt > 0 ? dt : 1) : (dx > 0 ? laneChangeSpeed : -laneChangeSpeed);
    p.x += std::fabs(dx) <= step ? dx : (dx > 0 ? step : -step);
    p.z += speed * dt;
    // Nose turned a little into a lane change, as a driver steers.
    const float yaw = speed > 0.1f ? std::atan2(sideSpeed_, speed) * eng::Mathf::Rad2Deg : 0.0f;
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>(); body && body->isKinematic()) {
        body->MovePosition(p);
        body->MoveRotation(eng::QuatFromEuler({0, yaw, 0}));
    } else {
        transform().SetPositionAndRotation(p, eng::QuatFromEuler({0, yaw, 0}));
    }
}

}  // namespace highway
