/*
 * Turns a centre and size into a Bullet box and answers nearest-point queries against the same
 * scaled box; each accepted setting goes through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

namespace eng {

void BoxCollider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& s) {
    if (s.x < 0 || s.y < 0 || s.z < 0) {
        Log::Error("BoxCollider.size on \"{}\" cannot be negative ({}, {}, {}); keeping the old size",
                   attached() ? gameObject().path() : std::string("?"), s.x, s.y, s.z);
        return;
    }
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vec3& scale) const {
    // The floor keeps an axis with zero size or zero scale at a positive half extent.
    const Vec3 half = glm::max(size_ * 0.5f * scale, Vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps its margin inside the box; a thin plate needs a thinner margin to keep its size.
    const float thinnest = std::min(half.x, std::min(half.y, half.z));
    // A thinnest half extent of 0.5 gives a margin of 0.04; one of 0.02 gives 0.01.
    box->setMargin(std::min(0.04f, thinnest * 0.5f));
    return box;
}

Vec3 BoxCollider::ClosestPoint(const Vec3& point) const {
    Vec3 c;
    Quat q;
    ShapePose(c, q);
    const Vec3 half = size_ * 0.5f * glm::abs(transform().lossyScale());
    // Only centre and rotation are undone here, since half already carries the scale.
    const Vec3 local = glm::inverse(q) * (point - c);
    return c + q * glm::clamp(local, -half, half);
}

}  // namespace eng
