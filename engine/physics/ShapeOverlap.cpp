#include "engine/physics/ShapeOverlap.h"

#include "engine/physics/BulletBridge.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace eng {

bool ConvexShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB) {
    const int ka = a.getShapeType(), kb = b.getShapeType();
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar reach = static_cast<const btSphereShape&>(a).getRadius() + static_cast<const btSphereShape&>(b).getRadius();
        return (poseB.getOrigin() - poseA.getOrigin()).length2() <= reach * reach;
    }
    // Bullet's contact test meets every other pair (boxes too) by GJK on the inner shapes, then
    // measures the depth. The yes or no needs GJK alone: the inner shapes overlap, or they are
    // no farther apart than the two margins together.
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
        return result.distance <= a.getMargin() + b.getMargin();
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    // GJK gave up (degenerate shapes): the full test decides.
    return btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result);
}

bool ForEachTouchedCollider(const btConvexShape& probe, const btTransform& pose, const btCollisionObject& object,
                            const std::function<void(Collider& touched)>& touched) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& at = object.getWorldTransform();
    // Each shape carries its collider; what does not (none should) is found as a contact would be.
    const auto report = [&](const btCollisionShape& part, int index) {
        Collider* c = part.getUserPointer() ? static_cast<Collider*>(part.getUserPointer()) : ColliderOf(&object, index);
        if (c) touched(*c);
    };
    if (shape->isConvex()) {
        if (ConvexShapesTouch(probe, pose, *static_cast<const btConvexShape*>(shape), at)) report(*shape, -1);
        return true;
    }
    if (!shape->isCompound()) return false;
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!compound.getChildShape(i)->isConvex()) return false;
    btVector3 probeMin, probeMax;
    probe.getAabb(pose, probeMin, probeMax);
    const auto visit = [&](int i) {
        const btTransform childAt = at * compound.getChildTransform(i);
        const auto& child = *static_cast<const btConvexShape*>(compound.getChildShape(i));
        btVector3 lo, hi;
        child.getAabb(childAt, lo, hi);
        if (!TestAabbAgainstAabb2(probeMin, probeMax, lo, hi)) return;
        if (ConvexShapesTouch(probe, pose, child, childAt)) report(child, i);
    };
    if (const btDbvt* tree = compound.getDynamicAabbTree()) {
        // The children whose boxes meet the probe's box in the compound's frame, in the tree's order.
        btVector3 localMin, localMax;
        probe.getAabb(at.inverse() * pose, localMin, localMax);
        struct Visit : btDbvt::ICollide {
            const std::function<void(int)>* f;
            void Process(const btDbvtNode* leaf) override { (*f)(leaf->dataAsInt); }
        } policy;
        const std::function<void(int)> f = visit;
        policy.f = &f;
        tree->collideTV(tree->m_root, btDbvtVolume::FromMM(localMin, localMax), policy);
    } else {
        for (int i = 0; i < compound.getNumChildShapes(); ++i) visit(i);
    }
    return true;
}

}  // namespace eng
