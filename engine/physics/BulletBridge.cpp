#include "engine/physics/BulletBridge.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace eng {

Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
    switch (KindOf(o)) {
        case ObjectKind::None: return nullptr;
        case ObjectKind::Body: {
            const btCollisionShape* shape = o->getCollisionShape();
            if (shape->isCompound()) {
                const auto* compound = static_cast<const btCompoundShape*>(shape);
                if (childIndex >= 0 && childIndex < compound->getNumChildShapes())
                    if (void* c = compound->getChildShape(childIndex)->getUserPointer()) return static_cast<Collider*>(c);
            }
            // A body whose one collider is its shape; or a triangle index from a kinematic mesh
            // child: the body's first collider stands in.
            const auto& all = static_cast<Rigidbody*>(o->getUserPointer())->colliders();
            return all.empty() ? nullptr : all.front();
        }
        default: return static_cast<Collider*>(o->getUserPointer());
    }
}

Collider* ColliderOf(const btCollisionObjectWrapper* w) {
    const btCollisionObject* o = w->getCollisionObject();
    if (KindOf(o) != ObjectKind::Body) return ColliderOf(o, -1);
    // Compound children carry their collider; triangles of a mesh child do not, so walk up.
    for (const btCollisionObjectWrapper* x = w; x; x = x->m_parent)
        if (x->getCollisionObject() == o && x->getCollisionShape())
            if (void* c = x->getCollisionShape()->getUserPointer()) return static_cast<Collider*>(c);
    return ColliderOf(o, w->m_index);
}

}  // namespace eng
