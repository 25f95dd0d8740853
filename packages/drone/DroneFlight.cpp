/*
 * Steers a drone by closing the gap between the velocity its inputs ask for and the one its
 * Rigidbody has. WantedVelocity() and WantedYawRate() work out the goal from the input fields and
 * the heading, and FixedUpdate() turns the difference into acceleration and yaw torque. Update()
 * is only for show: it eases lean_ and bank_ and tilts the model child, without touching the body.
 */
#include "packages/drone/DroneFlight.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace drone {

namespace {
// Negative, infinite and NaN inputs all count as 0, so a bad value from the game never reaches the
// physics body.
float Positive(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }
}  // namespace

eng::Rigidbody* DroneFlight::body() const { return GetComponent<eng::Rigidbody>(); }

void DroneFlight::Awake() {
    if (!body()) eng::Log::Error("DroneFlight on \"{}\" has no Rigidbody: it cannot fly", gameObject().path());
}

void DroneFlight::OnEnable() {
    if (eng::Rigidbody* rb = body()) rb->SetConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
}

void DroneFlight::ClearInputs() { forward = backward = leftward = rightward = upward = downward = rotateLeft = rotateRight = 0; }

eng::Vec3 DroneFlight::WantedVelocity() const {
    if (!externalInput) return {0, 0, 0};
    eng::Vec3 ahead = transform().forward();
    ahead.y = 0;
    // With the nose straight up or down the flattened heading has almost no length to normalise,
    // so world +z stands in.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : eng::Vec3{0, 0, 1};
    const eng::Vec3 right{ahead.z, 0, -ahead.x};
    eng::Vec3 flat = ahead * (Positive(forward) - Positive(backward)) + right * (Positive(rightward) - Positive(leftward));
    // Forward and rightward both at 1 have length 1.41 and are cut to 1, so a diagonal is no
    // faster. Shorter vectors stay as they are, so half input gives half speed.
    if (glm::length(flat) > 1.0f) flat = glm::normalize(flat);
    return flat * maxSpeed + eng::Vec3{0, 1, 0} * (std::clamp(Positive(upward) - Positive(downward), -1.0f, 1.0f) * climbSpeed);
}

float DroneFlight::WantedYawRate() const {
    if (!externalInput) return 0;
    return std::clamp(Positive(rotateRight) - Positive(rotateLeft), -1.0f, 1.0f) * yawSpeed;
}

float DroneFlight::Effort() const {
    if (!externalInput) return 0;
    // Opposite inputs add up here instead of cancelling: forward and backward both at 1 give 2,
    // though the wanted velocity is 0.
    return Positive(forward) + Positive(backward) + Positive(leftward) + Positive(rightward) + Positive(upward) +
           Positive(downward) + Positive(rotateLeft) + Positive(rotateRight);
}

void DroneFlight::FixedUpdate() {
    eng::Rigidbody* rb = body();
    if (!rb || rb->isKinematic()) return;
    // Thrust: an acceleration that closes the gap to the wanted velocity, plus the lift that
    // carries the body's weight when it falls under gravity.
    const eng::Vec3 v = rb->velocity();
    eng::Vec3 push = (WantedVelocity() - v) * responsiveness;
    // Gravity points down, so subtracting it pushes up by the same amount.
    if (rb->useGravity()) push -= eng::Physics::gravity();
    rb->AddForce(push, eng::ForceMode::Acceleration);
    // Yaw: the same, about the world's up (a positive turn about y swings forward to the right).
    const float wanted = glm::radians(WantedYawRate());
    // Angular velocity is in radians per second, hence the conversion above: 120 degrees is about
    // 2.09 radians.
    const float now = rb->angularVelocity().y;
    rb->AddTorque({0, (wanted - now) * yawResponsiveness, 0}, eng::ForceMode::Acceleration);
}

void DroneFlight::Update() {
    if (!model) return;
    eng::Rigidbody* rb = body();
    // In the drone's own frame z is speed along the nose and x is speed to the right, whatever the
    // heading.
    const eng::Vec3 local = rb ? glm::inverse(transform().rotation()) * rb->velocity() : eng::Vec3{0, 0, 0};
    // The floor of 1 keeps the divisions below away from zero.
    const float speed = std::max(maxSpeed, 1.0f);
    const float wantLean = std::clamp(local.z / speed, -1.0f, 1.0f) * maxTilt;
    const float wantBank = std::clamp(-local.x / speed, -1.0f, 1.0f) * maxTilt;
    // This share of the remaining gap makes the easing independent of frame rate; a 0.02 s frame
    // closes about 11% of it.
    const float k = 1.0f - std::exp(-6.0f * eng::Time::deltaTime);
    lean_ += (wantLean - lean_) * k;
    bank_ += (wantBank - bank_) * k;
    model->SetLocalEulerAngles({lean_, 0, bank_});
}

}  // namespace drone
