// What a behaviour hears in OnCollisionEnter / Stay / Exit: the other side of a solid contact,
// seen from the receiving collider. Valid only during the call.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a solid contact.
struct ContactPoint {
    Vec3 point{0, 0, 0};               ///< world position of the contact
    Vec3 normal{0, 0, 0};              ///< points from the other collider towards this one
    float separation = 0.0f;           ///< negative when the shapes overlap (metres)
    Collider* thisCollider = nullptr;  ///< the receiving side's collider
    Collider* otherCollider = nullptr; ///< the other side's collider
};

struct Collision {
    Collider* collider = nullptr;      ///< the other collider
    Rigidbody* rigidbody = nullptr;    ///< the other collider's rigid body; nullptr for static scenery
    GameObject* gameObject = nullptr;  ///< the other rigid body's object, else the other collider's object
    Transform* transform = nullptr;    ///< transform of gameObject
    std::vector<ContactPoint> contacts;///< empty in OnCollisionExit
    Vec3 relativeVelocity{0, 0, 0};    ///< the other's velocity minus ours before the step (m/s)
    Vec3 impulse{0, 0, 0};             ///< total impulse the solver applied to us this step (N·s)

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace eng
