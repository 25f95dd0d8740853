/*
 * Steers the rigid body from a movement wish and a facing wish: each physics step a force closes
 * the gap to the wanted velocity, then the angular velocity is set straight from the facing error.
 */
#include "game/enemies/droids/FreeMovementMotor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void FreeMovementMotor::FixedUpdate() {
    eng::Rigidbody* body = rigidbody();
    if (!body || !BrainReady()) return;
    eng::Vec3 change = movementDirection * walkingSpeed - body->velocity();
    // Falling is left to gravity; without this the drive would brake it.
    if (body->useGravity()) change.y = 0.0f;
    const eng::Vec3 spin = body->angularVelocity();
    if (!stopOnTurning || glm::dot(spin, spin) < kSpinningSquared)
        body->AddForce(change * walkingSnappyness, eng::ForceMode::Acceleration);

    eng::Vec3 face = facingDirection == eng::Vector3::zero ? movementDirection : facingDirection;
    if (face == eng::Vector3::zero) {
        body->SetAngularVelocity(eng::Vector3::zero);
        return;
    }
    eng::Vec3 forward = transform().forward();
    forward.y = 0.0f;
    face.y = 0.0f;
    const float degrees = eng::SignedAngle(forward, face, eng::Vector3::up);
    // With the default 0.3, facing 10 degrees off gives 3 rad/s, about the point where
    // stopOnTurning withholds the drive.
    body->SetAngularVelocity(eng::Vector3::up * degrees * turningSmoothing);
}

void FreeMovementMotor::OnDisable() {
    if (eng::Rigidbody* body = rigidbody(); body && !body->isKinematic()) {
        body->SetVelocity(eng::Vector3::zero);
        body->SetAngularVelocity(eng::Vector3::zero);
    }
}

}  // namespace game
