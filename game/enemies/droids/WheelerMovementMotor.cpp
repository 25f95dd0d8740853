/*
 * Turns the body's change of position and yaw since the last frame into wheel roll, and feeds its
 * rigidbody speeds to the animator.
 */
#include "game/enemies/droids/WheelerMovementMotor.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void WheelerMovementMotor::Start() {
    oldPosition = transform().position();
    oldAngle = transform().eulerAngles().y;
    if (!animator) animator = GetComponent<eng::Animator>();
}

void WheelerMovementMotor::Update() {
    if (!BrainReady()) return;
    const eng::Vec3 position = transform().position();
    const eng::Vec3 forward = transform().forward();
    const eng::Vec3 displacement = position - oldPosition;
    // Only the part of the move along the forward axis counts, so sideways slip does not roll the
    // wheels.
    const float moved = std::fabs(glm::dot(displacement, forward));
    const float sign = eng::Angle(displacement, forward) > 90.0f ? -1.0f : 1.0f;
    const float yaw = transform().eulerAngles().y;
    // DeltaAngle takes the short way round: from 359 to 1 degree is a turn of 2, not -358.
    const float turned = eng::Mathf::DeltaAngle(oldAngle, yaw);
    // With both speeds at 1, driving 3 m while turning 10 degrees gives 3 - 10 = -7 here and 13 on
    // the left.
    if (rightWheel) rightWheel->Rotate(eng::Vector3::right, sign * moved * wheelMoveSpeed - turned * wheelTurnSpeed);
    if (leftWheel) leftWheel->Rotate(eng::Vector3::right, sign * moved * wheelMoveSpeed + turned * wheelTurnSpeed);
    oldAngle = yaw;
    oldPosition = position;
    if (animator) {
        eng::Rigidbody* body = rigidbody();
        animator->SetFloat("horizontal", body ? body->angularVelocity().y * horizontalAxisScale : 0.0f);
        animator->SetFloat("vertical", body ? glm::length(body->velocity()) * verticalAxisScale : 0.0f);
    }
}

}  // namespace game
