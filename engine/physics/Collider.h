// Base of every collider: a shape on a scene object that bodies bump into, triggers sense and
// queries find. Colliders below a Rigidbody are part of that body; the rest are static scenery.
// Enabling the collider (and showing its object) puts it in the world; disabling takes it out.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace eng {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
public:
    Collider();
    /// Copies the settings only; the copy joins the world when its object wakes.
    Collider(const Collider& o);
    ~Collider() override;

    /// Triggers sense overlaps (OnTriggerEnter/Exit) and never push anything. Default false.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);
    /// The body this collider belongs to (the nearest enabled Rigidbody on its object or above),
    /// or nullptr for static scenery.
    Rigidbody* attachedRigidbody() const;
    /// World-space box around the shape as the transform stands now; empty when not in the world.
    Bounds bounds() const;
    /// The point of the shape nearest to `point` (the point itself when it is inside).
    virtual Vec3 ClosestPoint(const Vec3& point) const;

    void OnEnable() override;
    void OnDisable() override;

    // --- For the physics world. ---
    /// The shape in the object's own frame with the object's world scale applied, centred on
    /// its centre; nullptr when the settings make no shape (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const = 0;
    /// Offset of the shape from the object's pivot, before scale.
    virtual Vec3 ShapeCenter() const { return Vector3::zero; }
    /// Wheels are sensors that follow their suspension, not solid shapes.
    virtual bool isWheel() const { return false; }
    /// World pose of the shape's centre as the transform stands now.
    void ShapePose(Vec3& position, Quat& rotation) const;

protected:
    /// Call after a setting that changes the shape; the world rebuilds it.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class VehicleRig;

    bool isTrigger_ = false;

    // Runtime state, owned by the world's bookkeeping; never copied.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static, trigger and wheel colliders
    Rigidbody* owner_ = nullptr;                 // body whose compound holds shape_
    bool registered_ = false;
    int index_ = -1;                             // slot in the world's collider list
    int childIndex_ = -1;                        // index in the owner's compound
    int pairCount_ = 0;                          // touching pairs the contact tracker holds
    Vec3 builtScale_{1, 1, 1};
    Mat4 cachedWorld_{0.0f};                     // static colliders: pose last pushed to Bullet
    std::uint64_t syncedStamp_ = 0;              // transform's change stamp when cachedWorld_ was read
    Mat4 cachedRelative_{0.0f};                  // body children: pose relative to the body
    const Transform* cachedParent_ = nullptr;    // re-homes the collider after a re-parent
    const Transform* cachedRoot_ = nullptr;
    std::uint64_t listenPrint_ = 0;              // components seen when hears_ was worked out
    std::uint8_t hears_ = 0;                     // ContactCallBits its objects' behaviours override
    std::uint64_t hearsStep_ = 0;                // the contact tracker's step hears_ was last checked in
};

}  // namespace eng
