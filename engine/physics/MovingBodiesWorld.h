// Bullet's dynamics world with its per-step walks over every collision object cut to the bodies
// that can move. The stock world walks every object each step — to refresh the boxes of awake
// ones, to save the poses of kinematic ones and (twice) to number the dynamic ones for the
// simulation islands — and a city holds thousands of static colliders for which none of it
// applies: they sleep from the start, are no rigid bodies and join no island. Every rigid body of
// ours is a moving one (mass is always positive; kinematic ones are flagged so), so the list of
// moving bodies holds every object the walks act on; taken in the order of the object list, the
// boxes, pairs, islands and so the solver's order come out as the stock walks make them.
// Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace eng {

class MovingBodiesWorld final : public btDiscreteDynamicsWorld {
public:
    MovingBodiesWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* config);

    /// The object list changes order only when something joins or leaves it.
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;
    void removeCollisionObject(btCollisionObject* object) override;

    /// New boxes for the awake bodies.
    void updateAabbs() override;
    /// Kinematic bodies remember their pose so that the next step derives their velocity.
    void saveKinematicState(btScalar timeStep) override;

    /// The bodies that can move, in the order of the world's object list.
    const btAlignedObjectArray<btRigidBody*>& MovingInWorldOrder();

private:
    btAlignedObjectArray<btRigidBody*> ordered_;
    bool orderStale_ = true;  // a body or object joined or left since ordered_ was sorted
};

}  // namespace eng
