/*
 * Turns the wishes into accelerations on the rigid body: one pulls velocity towards the movement
 * wish, the other pulls spin towards the facing. Touching scenery adds upward speed separately.
 * Both paths wait for BrainReady, so without a ready brain the body is left to its momentum.
 */
#include "game/enemies/droids/HoverMovementMotor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void HoverMovementMotor::FixedUpdate() {
    eng::Rigidbody* body = rigidbody();
    if (!body || !BrainReady()) return;
    const float dt = eng::Time::deltaTime;
    eng::Vec3 wanted = movementDirection * flyingSpeed;
    // Its own volumes (spotting, wake-up) are triggers and must not hold it up.
    if (eng::Physics::Raycast(transform().position(), eng::Vector3::down, hoverHeight, groundLayers,
                              eng::QueryTriggerInteraction::Ignore))
        wanted += eng::Vector3::up * dt * flyingSpeed;
    // The push fades as velocity nears the wish: from rest, a full level wish at the defaults
    // gives 5 * 2 = 10 m/s², and none once at 5 m/s.
    body->AddForce((wanted - body->velocity()) * flyingSnappyness, eng::ForceMode::Acceleration);

    if (!turn) return;
    const eng::Vec3 face = facingDirection == eng::Vector3::zero ? movementDirection : facingDirection;
    if (face == eng::Vector3::zero) return;
    const eng::Quat delta = eng::LookRotation(face, eng::Vector3::up) * glm::inverse(transform().rotation());
    float angle = glm::degrees(glm::angle(delta));
    eng::Vec3 axis = glm::axis(delta);
    if (angle > 180.0f) angle -= 360.0f;  // the short way round
    // Caps the pull, not the final heading: 90 degrees off counts as 3 at the default, so a far
    // turn pulls no harder than a near one.
    angle = eng::Mathf::Clamp(angle, -turningSpeed, turningSpeed);
    const float sideways = glm::dot(movementDirection, transform().right());
    const eng::Vec3 torque = (axis * angle - body->angularVelocity()) * turningSnappyness +
                             transform().forward() * (-sideways) * bankingAmount;
    // Mass-free like the drive, so a droid's size does not change how it turns.
    body->AddTorque(torque, eng::ForceMode::Acceleration);
}

// The push is straight up whichever side was touched, 1 m/s for a 0.02 s step; things with their
// own rigid body give none.
void HoverMovementMotor::OnCollisionStay(const eng::Collision& collision) {
    if (collision.rigidbody || !BrainReady()) return;
    if (eng::Rigidbody* body = rigidbody())
        body->SetVelocity(body->velocity() + eng::Vector3::up * eng::Time::deltaTime * kScenerySpring);
}

}  // namespace game
