/*
 * Ties a component's life to the physics world, which holds it from enabling until disabling or
 * destruction and rebuilds it when a setting changes while registered. ShapePose reads the current
 * transform, bounds() places the shape with it, and the base ClosestPoint clamps to those bounds.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::Collider() = default;
Collider::Collider(const Collider& o) : Behaviour(o), isTrigger_(o.isTrigger_) {}

Collider::~Collider() {
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RemoveCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RemoveCollider(*this);
}

void Collider::SetTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->RebuildCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // While registered, the owner recorded by the world answers; otherwise the hierarchy is
    // searched.
    if (registered_) return owner_;
    if (!attached()) return nullptr;
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::ShapePose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    rotation = t.rotation();
    // TransformPoint also scales the centre offset, which is why BuildShape leaves the centre out.
    position = t.TransformPoint(ShapeCenter());
}

Bounds Collider::bounds() const {
    if (!shape_) return Bounds();
    Vec3 p;
    Quat q;
    ShapePose(p, q);
    btVector3 lo, hi;
    const Vec3 scale = glm::abs(transform().lossyScale());
    // The kept shape has builtScale_ baked in, so it serves only while the scale still matches.
    // After a rescale a temporary shape gives the box, and shape_ stays untouched.
    if (glm::all(glm::lessThanEqual(glm::abs(scale - builtScale_), Vec3(1e-6f)))) {
        shape_->getAabb(ToBt(p, q), lo, hi);
    } else if (auto rescaled = BuildShape(scale)) {  // rescaled since the last step
        rescaled->getAabb(ToBt(p, q), lo, hi);
    } else {
        return Bounds();
    }
    return Bounds::FromMinMax(ToVec(lo), ToVec(hi));
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const Bounds b = bounds();
    return glm::clamp(point, b.min(), b.max());
}

}  // namespace eng
