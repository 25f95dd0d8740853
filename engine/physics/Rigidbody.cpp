/*
 * Keeps a body's settings in plain fields and copies them to a Bullet body while one exists. The
 * Apply functions return at once without a body, so settings can be changed with the component out
 * of the world. Velocities and forces act only on a dynamic body and are dropped otherwise.
 * MovePosition and MoveRotation merely leave a target pose on the body, which PhysicsWorld picks
 * up when it syncs before a step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace eng {

Rigidbody::Rigidbody() = default;

Rigidbody::Rigidbody(const Rigidbody& o)
    : Cloneable(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      interpolation_(o.interpolation_) {}

Rigidbody::~Rigidbody() {
    // TryGet gives nullptr when no engine is running, whereas Get would create a world just to
    // leave it.
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RemoveBody(*this);
}

// ---------------------------------------------------------------------------------------------
// Settings

void Rigidbody::SetMass(float kg) {
    // The negated test also turns away NaN, for which kg > 0 is false; infinity passes it and
    // needs the second test.
    if (!(kg > 0.0f) || !std::isfinite(kg)) {
        Log::Error("Rigidbody.mass on \"{}\" must be a positive number of kilograms (got {}); keeping {}",
                   attached() ? gameObject().path() : std::string("?"), kg, mass_);
        return;
    }
    mass_ = kg;
    ApplyMassProps();
}

void Rigidbody::SetDrag(float d) {
    drag_ = std::max(0.0f, d);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = std::max(0.0f, d);
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    ApplyGravity();
    // A sleeping body is not integrated, so without waking it would hang where it is when gravity
    // comes back.
    if (body_ && value) body_->activate(true);
}

void Rigidbody::SetKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RefreshBody(*this);
}

void Rigidbody::SetConstraints(uint32_t bits) {
    constraints_ = bits;
    ApplyFactors();
}

void Rigidbody::ApplyMassProps() {
    if (!body_) return;
    int flags = body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static; a kinematic body must stay in the moving list so
        // Bullet derives its velocity from each move and pushes what it meets.
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        btVector3 inertia(mass_, mass_, mass_);
        // The box round the shape, as a compound reckons it, whether or not the shape is one.
        const btCollisionShape* shape = body_->getCollisionShape();
        if (shape && !(compound_ && compound_->getNumChildShapes() == 0)) {
            btTransform identity;
            identity.setIdentity();
            btVector3 lo, hi;
            shape->getAabb(identity, lo, hi);
            const btVector3 size = hi - lo;
            // Solid box inertia, mass / 12 times the squares of the other two sides added up: 12
            // kg at 1 × 2 × 3 m gives (13, 10, 5).
            inertia = btVector3(size.y() * size.y() + size.z() * size.z(), size.x() * size.x() + size.z() * size.z(),
                                size.x() * size.x() + size.y() * size.y()) * (mass_ / 12.0f);
        }
        body_->setMassProps(mass_, inertia);
        body_->setCollisionFlags(flags);
    }
    body_->updateInertiaTensor();
    ApplyFactors();
}

void Rigidbody::ApplyDamping() {
    if (!body_) return;
    // Drag here is per second, 1 / (1 + drag × dt) per step; Bullet wants (1 - d)^dt per step.
    const float dt = Time::fixedDeltaTime > 0 ? Time::fixedDeltaTime : 0.02f;
    auto bullet = [dt](float d) {
        if (d <= 0.0f) return 0.0f;
        // With drag 1 and dt 0.02 a step should keep 1 / 1.02 = 0.980 of the velocity. Raised to
        // the 50th power that is 0.372, so Bullet gets 0.628, and 0.372^0.02 is 0.980 again. The
        // value fits only the dt read here.
        return Mathf::Clamp01(1.0f - std::pow(1.0f / (1.0f + d * dt), 1.0f / dt));
    };
    body_->setDamping(bullet(drag_), bullet(angularDrag_));
}

void Rigidbody::ApplyFactors() {
    if (!body_) return;
    auto free = [this](uint32_t bit) { return (constraints_ & bit) ? 0.0f : 1.0f; };
    body_->setLinearFactor(btVector3(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)));
    body_->setAngularFactor(btVector3(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)));
}

void Rigidbody::ApplyGravity() {
    if (!body_) return;
    const PhysicsWorld* w = PhysicsWorld::TryGet();
    const Vec3 g = w ? w->gravity() : Vec3(0, -9.81f, 0);
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBt(g));
    } else {
        // Without the flag Bullet would put the world's gravity back when the body is added or the
        // world's gravity is set.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

// ---------------------------------------------------------------------------------------------
// Motion

Vec3 Rigidbody::velocity() const { return body_ ? ToVec(body_->getLinearVelocity()) : Vector3::zero; }

void Rigidbody::SetVelocity(const Vec3& v) {
    if (!body_ || isKinematic_) return;
    // The factor is 0 on frozen axes, so a written velocity cannot move the body along them.
    body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
    // Zero does not wake the body, so stopping one that is already asleep leaves it asleep.
    if (glm::dot(v, v) > 0) body_->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return body_ ? ToVec(body_->getAngularVelocity()) : Vector3::zero; }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (!body_ || isKinematic_) return;
    body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
    if (glm::dot(w, w) > 0) body_->activate(true);
}

Vec3 Rigidbody::localVelocity() const { return glm::inverse(rotation()) * velocity(); }
void Rigidbody::SetLocalVelocity(const Vec3& v) { SetVelocity(rotation() * v); }

Vec3 Rigidbody::position() const {
    if (body_) return ToVec(body_->getWorldTransform().getOrigin());
    return attached() ? transform().position() : Vector3::zero;
}

Quat Rigidbody::rotation() const {
    if (body_) return ToQuat(body_->getWorldTransform().getRotation());
    return attached() ? transform().rotation() : Quat(1, 0, 0, 0);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const btVector3 f = ToBt(force);
    // For 10 along a free axis, mass 2 and a step of 0.02 s, the speed gained before damping is
    // 0.1 m/s for Force, 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange. The first
    // two gather in the body until the step; the others change its velocity at once.
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(f); break;
        case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            // Bullet's apply calls use the linear factor themselves; a direct velocity write has
            // to do so here.
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(t); break;
        case ForceMode::Acceleration: {
            // Torque is inertia times angular acceleration, and Bullet stores only the inverse. A
            // kinematic body's inverse is all zeros and could not be inverted, but that case has
            // returned above.
            const btMatrix3x3 inertia = body_->getInvInertiaTensorWorld().inverse();
            body_->applyTorque(inertia * t);
            break;
        }
        case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, const Vec3& at, float radius, float upwardsModifier, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    const Vec3 centre = position();
    const float distance = Distance(at, centre);
    if (radius > 0.0f && distance > radius) return;
    // At radius 10 and distance 4 the push keeps 0.6 of its force. The range test above stops this
    // going negative, which would pull the body in.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered blast point; distance and falloff are taken from the
    // real one.
    Vec3 dir = Normalized(centre - (at - Vector3::up * upwardsModifier));
    // A zero direction would lose the push altogether, so the body goes straight up.
    if (dir == Vector3::zero) dir = Vector3::up;
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vec3& p) {
    if (!body_) {
        if (attached()) transform().SetPosition(p);
        return;
    }
    // position() still reports the old pose until the next sync, and a second call before then
    // replaces this target.
    movePosition_ = p;
    hasMove_ = true;
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->BodyMoved(*this);
}

void Rigidbody::MoveRotation(const Quat& q) {
    if (!body_) {
        if (attached()) transform().SetRotation(q);
        return;
    }
    moveRotation_ = glm::normalize(q);
    hasTurn_ = true;
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->BodyMoved(*this);
}

void Rigidbody::WakeUp() {
    if (body_ && !isKinematic_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (!body_ || isKinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet ignores this call for a body in DISABLE_DEACTIVATION, the state VehicleRig forces on
    // its chassis, so a car loses its velocity here but stays awake.
    body_->setActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
