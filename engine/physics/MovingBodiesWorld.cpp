#include "engine/physics/MovingBodiesWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <new>

namespace eng {

namespace {

// Numbers the dynamic bodies for the island search and keeps each one's island, as the stock
// manager does, visiting only the moving bodies. Static objects keep the island tag -1 they were
// made with, and their companion id stays below zero, which is all the solver reads of it.
class MovingIslands final : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        const auto& bodies = static_cast<MovingBodiesWorld*>(world)->MovingInWorldOrder();
        int index = 0;
        for (int i = 0; i < bodies.size(); ++i) {
            btRigidBody* body = bodies[i];
            if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
            body->setCompanionId(-1);
            body->setHitFraction(1);
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }
    void storeIslandActivationState(btCollisionWorld* world) override {
        const auto& bodies = static_cast<MovingBodiesWorld*>(world)->MovingInWorldOrder();
        int index = 0;
        for (int i = 0; i < bodies.size(); ++i) {
            btRigidBody* body = bodies[i];
            if (!body->isStaticOrKinematicObject()) {
                body->setIslandTag(getUnionFind().find(index));
                getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
                body->setCompanionId(-1);
                ++index;
            } else {
                body->setIslandTag(-1);
                body->setCompanionId(-2);
            }
        }
    }
};

}  // namespace

MovingBodiesWorld::MovingBodiesWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                     btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    // The base made its own manager the way it frees it (aligned memory, destroyed in place).
    if (m_ownsIslandManager) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
    }
    m_islandManager = new (btAlignedAlloc(sizeof(MovingIslands), 16)) MovingIslands();
    m_ownsIslandManager = true;
}

void MovingBodiesWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    orderStale_ = true;
}

void MovingBodiesWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    orderStale_ = true;
}

void MovingBodiesWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    orderStale_ = true;
}

void MovingBodiesWorld::removeCollisionObject(btCollisionObject* object) {
    btDiscreteDynamicsWorld::removeCollisionObject(object);
    orderStale_ = true;  // the last object took the leaver's place
}

const btAlignedObjectArray<btRigidBody*>& MovingBodiesWorld::MovingInWorldOrder() {
    if (!orderStale_) return ordered_;
    orderStale_ = false;
    ordered_.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) ordered_.push_back(m_nonStaticRigidBodies[i]);
    // Removals reorder the moving list one way and the object list another: sort back.
    if (ordered_.size() > 1)
        std::sort(&ordered_[0], &ordered_[0] + ordered_.size(),
                  [](const btRigidBody* a, const btRigidBody* b) { return a->getWorldArrayIndex() < b->getWorldArrayIndex(); });
    return ordered_;
}

void MovingBodiesWorld::updateAabbs() {
    const auto& bodies = MovingInWorldOrder();
    for (int i = 0; i < bodies.size(); ++i)
        if (m_forceUpdateAllAabbs || bodies[i]->isActive()) updateSingleAabb(bodies[i]);
}

void MovingBodiesWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
    }
}

}  // namespace eng
