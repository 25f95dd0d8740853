// Keeping the components and Bullet in step. Sections: installation and settings; placing
// colliders (static object, trigger, wheel sensor or compound child of a body); bodies; the
// step (sync in, step, write back, contacts).
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MovingBodiesWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleRig.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace eng {

namespace {

// Mirrors the engine's colliders and rigid bodies into a Bullet world, steps it and copies the
// results back to the transforms. A Watch on a transform with physics components queues itself
// when the transform changes, and SyncTransforms works through that queue. Place gives a collider
// its own Bullet object or makes it part of its body's shape, and Unplace undoes either. FixedStep
// syncs, steps, writes back, syncs again and then collects contacts. Poses written by the world
// are remembered in writtenPosition_ and writtenRotation_, which is how a later sync tells them
// from moves made by others.
PhysicsWorld* g_world = nullptr;  // one engine at a time, so one world; the near callback needs it

// The body a broadphase object moves with, if any.
const Rigidbody* MovingBodyOf(const btCollisionObject* o) {
    // The user pointer of a Body object is the Rigidbody itself; for the other kinds it is a
    // Collider. KindOf must therefore be asked before the pointer is cast, here and wherever it is
    // read.
    if (KindOf(o) == ObjectKind::Body) return BodyOf(o);
    return static_cast<const Collider*>(o->getUserPointer())->attachedRigidbody();
}

// Pairs the broadphase keeps: solids for the solver, where two bodies that cannot move never
// touch; and triggers and wheel sensors with anything that moves, for the contact tracker to
// test exactly (the near callback keeps the solver away from those).
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& w) : world(w) {}
    // Once this callback is installed, Bullet asks it instead of comparing filter groups and
    // masks, so this decision alone admits a pair.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const ObjectKind ka = KindOf(a), kb = KindOf(b);
        if (ka == ObjectKind::None || kb == ObjectKind::None) return false;
        // Must come before the static test: sensors carry static or kinematic flags themselves,
        // and a trigger standing still would otherwise never be paired with a kinematic body.
        if (IsSensor(ka) || IsSensor(kb)) return MovingBodyOf(a) || MovingBodyOf(b);
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        return world.ObjectsCollide(a, b);
    }
    const PhysicsWorld& world;
};

// Layers may change after a pair formed (content sets layers, the game ignores layer pairs), so
// every step re-checks them before the narrow phase.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (IsSensor(KindOf(a)) || IsSensor(KindOf(b))) return;  // the contact tracker's, not the solver's
    if (g_world && !g_world->ObjectsCollide(a, b)) {
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            // The pair keeps its contact points between steps. Without clearing them, the solver
            // would go on pushing two objects whose layers no longer collide.
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A mirrored object has a negative scale, while shapes are built from sizes; (-2, 1, 1) is read as
// (2, 1, 1).
Vec3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// Compares element by element with a tolerance, since a relative matrix worked out from two moving
// transforms picks up rounding noise even when the child has not moved on its body.
bool Near(const Mat4& a, const Mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::fabs(a[c][r] - b[c][r]) > 1e-5f) return false;
    return true;
}

bool SameScale(const Vec3& a, const Vec3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-6f))); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Installation and settings

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Get();
    if (auto* w = engine.GetSystem<PhysicsWorld>()) return *w;
    return engine.AddSystem(std::make_unique<PhysicsWorld>(), kSystemOrder);
}

PhysicsWorld* PhysicsWorld::TryGet() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(NearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<MovingBodiesWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(ToBt(gravity_));
    // Scenery and sensors are moved by hand (SyncObject), so only awake bodies need new boxes.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // At the start every layer collides with every layer, itself included.
    std::fill(std::begin(collideMask_), std::end(collideMask_), 0xFFFFFFFFu);
    g_world = this;
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys every object before its systems, so this is only a safety net.
    for (auto& [t, w] : watches_)
        if (w->transform) w->transform->SetWatcher(nullptr);
    // The rigs hold references to this world and to their bodies, so they go while both still
    // exist.
    rigs_.clear();
    for (Collider* c : colliders_) {
        if (c->object_) world_->removeCollisionObject(c->object_.get());
        c->object_.reset();
        // With registered_ cleared, a later RemoveCollider or RebuildCollider for this component
        // returns at once.
        c->registered_ = false;
        c->owner_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        if (b->body_ && b->body_->isInWorld()) world_->removeRigidBody(b->body_.get());
        b->registered_ = false;
    }
    // The Bullet world uses the dispatcher, broadphase and solver, so it is destroyed ahead of
    // them.
    world_.reset();
    if (g_world == this) g_world = nullptr;
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    // Bullet hands the new value to awake bodies only, and overwrites what they had. ApplyGravity
    // therefore runs afterwards for each body, asleep or not.
    world_->setGravity(ToBt(g));
    for (Rigidbody* b : bodies_) {
        b->ApplyGravity();
        if (b->body_ && !b->isKinematic_) b->body_->activate(true);  // a body asleep on the floor must feel it
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics::IgnoreLayerCollision({}, {}): layers are 0..31", a, b);
        return;
    }
    // Both masks are changed so that the answer does not depend on the order of the pair. For
    // layers 3 and 8, bit 8 changes in mask 3 and bit 3 in mask 8.
    if (ignore) {
        collideMask_[a] &= ~(1u << b);
        collideMask_[b] &= ~(1u << a);
    } else {
        collideMask_[a] |= 1u << b;
        collideMask_[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A layer out of range cannot have been ignored, so the answer is false, and the masks are not
    // read past their end.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

// A body counts with the layer of its own object in contacts, whatever the layers of the colliders
// that make it up. Queries differ: they check each collider's own layer.
int PhysicsWorld::LayerOf(const btCollisionObject* o) const {
    switch (KindOf(o)) {
        case ObjectKind::None: return 0;
        case ObjectKind::Body: return static_cast<Rigidbody*>(o->getUserPointer())->gameObject().layer;
        default: return static_cast<Collider*>(o->getUserPointer())->gameObject().layer;
    }
}

// Two objects collide when their layers allow it and they do not belong to the same body. The
// second rule keeps a body from touching its own wheels and triggers. Scenery has no owner, so it
// never counts as sharing one.
bool PhysicsWorld::ObjectsCollide(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!LayersCollide(LayerOf(a), LayerOf(b))) return false;
    auto bodyOf = [](const btCollisionObject* o) -> const Rigidbody* {
        switch (KindOf(o)) {
            case ObjectKind::None: return nullptr;
            case ObjectKind::Body: return static_cast<Rigidbody*>(o->getUserPointer());
            default: return static_cast<Collider*>(o->getUserPointer())->owner_;
        }
    };
    const Rigidbody* ra = bodyOf(a);
    return !ra || ra != bodyOf(b);
}

// Remembered so that RemoveCollider can tell a collider leaving with its whole scene from one
// removed by itself.
void PhysicsWorld::OnSceneUnloading(Scene& scene) { unloading_ = &scene; }
void PhysicsWorld::OnSceneActivated(Scene&) { unloading_ = nullptr; }

// ---------------------------------------------------------------------------------------------
// Watches: what each transform carries, and the list of those that moved since the last sync

void PhysicsWorld::Watch::Queue() {
    // A watch is in moved_ at most once between syncs, however often its transform changes. A
    // retired one has no transform and stays out.
    if (queued || !transform) return;
    queued = true;
    world->moved_.push_back(this);
}

void PhysicsWorld::Watch::TransformChanged(Transform&, TransformChange change) {
    // The flag sticks until the next sync, so a plain move that follows does not hide the change
    // of parent.
    if (change == TransformChange::Parent) reparented = true;
    Queue();
}

void PhysicsWorld::Watch::TransformGone(Transform&) { world->Retire(*this); }

// Finds or creates the transform's single watch. The map holds it by pointer, so the reference
// stays good when the map grows, and moved_ can keep its address.
PhysicsWorld::Watch& PhysicsWorld::WatchOf(Transform& t) {
    std::unique_ptr<Watch>& slot = watches_[&t];
    if (!slot) {
        assert(!t.watcher() && "a transform has one watcher, the physics world");
        slot = std::make_unique<Watch>();
        slot->world = this;
        slot->transform = &t;
        t.SetWatcher(slot.get());
    }
    return *slot;
}

PhysicsWorld::Watch* PhysicsWorld::FindWatch(const Transform& t) const {
    auto it = watches_.find(&t);
    return it == watches_.end() ? nullptr : it->second.get();
}

// Detaches a watch from its transform. It is moved out of the map before the entry is erased, as
// erasing would destroy w while it is still in use here. If queued, it waits in retired_ until
// SyncTransforms is through with moved_; otherwise it is freed on return.
void PhysicsWorld::Retire(Watch& w) {
    auto it = watches_.find(w.transform);
    if (it == watches_.end()) return;
    std::unique_ptr<Watch> own = std::move(it->second);
    watches_.erase(it);
    w.transform->SetWatcher(nullptr);
    w.transform = nullptr;
    w.colliders.clear();
    w.bodies.clear();
    if (w.queued) retired_.push_back(std::move(own));  // moved_ still points at it
}

// Visits top itself and everything under it, with its own stack rather than recursion, so deep
// hierarchies cost no call depth. Siblings are visited in no promised order.
void PhysicsWorld::ForEachWatchBelow(Transform& top, const std::function<void(Watch&)>& f) {
    std::vector<Transform*> stack{&top};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (Watch* w = FindWatch(*t)) f(*w);
        stack.insert(stack.end(), t->children().begin(), t->children().end());
    }
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    // The collider remembers its place in the list so that removal needs no search.
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    WatchOf(c.transform()).colliders.push_back(&c);
    Place(c, true);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.registered_) return;
    const bool silent = unloading_ && c.gameObject().scene() == unloading_;
    // Runs before Unplace, while the collider still has its Bullet object and its owner.
    tracker_.Forget(c, !silent);
    Unplace(c);
    if (Watch* w = FindWatch(c.transform())) {
        std::erase(w->colliders, &c);
        if (w->colliders.empty() && w->bodies.empty()) Retire(*w);
    }
    const auto at = static_cast<size_t>(c.index_);
    ENG_CHECK(at < colliders_.size() && colliders_[at] == &c, "physics collider list out of step");
    // The last collider fills the gap: removing index 1 of 5 moves number 4 to 1 and updates its
    // index_. If c is itself the last, that update writes to c, so its index_ is set to -1 only
    // afterwards.
    colliders_[at] = colliders_.back();
    colliders_[at]->index_ = static_cast<int>(at);
    colliders_.pop_back();
    c.index_ = -1;
    c.registered_ = false;
}

void PhysicsWorld::RebuildCollider(Collider& c) {
    if (c.registered_) Place(c, true);
}

// Walks from the collider's own object upwards, so the nearest body wins. Bodies not registered
// are passed over, which lets RemoveBody clear its flag first and have colliders fall to the next
// body up.
Rigidbody* PhysicsWorld::FindOwner(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->registered_) return rb;
    return nullptr;
}

// Gives the collider its form in the world, starting from nothing each time. Wheels and triggers
// get a sensor object, solids without a body a static object, and solids with a body join its
// compound. Passing rebuildBody as false leaves that body's shape out of date until the caller
// runs RebuildCompound, as AddBody does once for all its colliders.
void PhysicsWorld::Place(Collider& c, bool rebuildBody) {
    Unplace(c);
    c.cachedParent_ = c.transform().parent();
    c.cachedRoot_ = &c.transform().root();
    // A collider on an object being hidden leaves the world a moment later; nothing to place.
    if (!c.gameObject().activeInHierarchy() || !c.enabled()) return;
    Rigidbody* owner = FindOwner(c);
    // Set before PlaceObject, which reads it to choose between kinematic and static flags.
    c.owner_ = owner;
    c.builtScale_ = AbsScale(c.transform());
    if (c.isWheel()) {
        c.shape_ = c.BuildShape(c.builtScale_);
        if (!c.shape_) return;
        PlaceObject(c, true);
        if (owner) owner->sensors_.push_back(&c);
        RigFor(static_cast<WheelCollider&>(c), owner);
        return;
    }
    if (c.isTrigger_ || !owner) {
        c.shape_ = c.BuildShape(c.builtScale_);
        if (!c.shape_) return;
        PlaceObject(c, c.isTrigger_);
        if (owner) owner->sensors_.push_back(&c);
        return;
    }
    owner->colliders_.push_back(&c);
    if (rebuildBody) RebuildCompound(*owner);
}

// Takes the collider out of whatever Place put it in; harmless when it was not placed. The shape
// is freed at the very end, after the Bullet object is gone and the owner's compound has been
// rebuilt without it.
void PhysicsWorld::Unplace(Collider& c) {
    if (c.object_) {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    // Must run while owner_ is still set, because the rig is looked up by it.
    if (c.isWheel()) DropFromRig(static_cast<WheelCollider&>(c));
    if (Rigidbody* owner = c.owner_) {
        c.owner_ = nullptr;
        std::erase(owner->sensors_, &c);
        // Only solids are in colliders_, so taking away a wheel or trigger does not rebuild the
        // body's shape.
        if (std::erase(owner->colliders_, &c) > 0) RebuildCompound(*owner);
    }
    c.childIndex_ = -1;
    c.shape_.reset();
}

// Creates the collider's own Bullet object; shape_ and owner_ must be set already. The kind goes
// into the user index and the collider into the user pointer, which is what the filters and
// callbacks read back.
void PhysicsWorld::PlaceObject(Collider& c, bool sensor) {
    auto obj = std::make_unique<btCollisionObject>();
    c.shape_->setUserPointer(&c);
    obj->setCollisionShape(c.shape_.get());
    Vec3 p;
    Quat q;
    c.ShapePose(p, q);
    obj->setWorldTransform(ToBt(p, q));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    ObjectKind kind = ObjectKind::StaticCollider;
    if (sensor) {
        // A sensor pushes nothing. One riding on a body is flagged kinematic because it moves with
        // it; one without a body is static.
        flags = btCollisionObject::CF_NO_CONTACT_RESPONSE |
                (c.owner_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
        kind = c.isWheel() ? ObjectKind::WheelSensor : ObjectKind::Trigger;
    }
    obj->setCollisionFlags(flags);
    obj->setUserIndex(static_cast<int>(kind));
    obj->setUserPointer(&c);
    // Moved by hand only, so Bullet never recomputes its box on its own.
    obj->setActivationState(ISLAND_SLEEPING);
    // The default groups let everything through here, leaving the choice to PairFilter.
    world_->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.cachedWorld_ = c.transform().localToWorldMatrix();
    c.syncedStamp_ = c.transform().changeStamp();
    c.object_ = std::move(obj);
}

// Brings a static collider or trigger to its transform. An unchanged matrix ends it early; a
// changed scale needs a new shape and so a full Place; anything else only moves the object and its
// box.
void PhysicsWorld::SyncObject(Collider& c) {
    if (c.isWheel()) return;  // the car's rig moves its wheels
    const Mat4& m = c.transform().localToWorldMatrix();
    c.syncedStamp_ = c.transform().changeStamp();
    if (m == c.cachedWorld_) return;
    if (!SameScale(AbsScale(c.transform()), c.builtScale_)) {
        Place(c, true);
        return;
    }
    Vec3 p;
    Quat q;
    c.ShapePose(p, q);
    c.object_->setWorldTransform(ToBt(p, q));
    world_->updateSingleAabb(c.object_.get());
    c.cachedWorld_ = m;
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.registered_) return;
    // Set before the search below, since FindOwner sees registered bodies only.
    b.registered_ = true;
    b.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    const Transform& t = b.transform();
    // With all the poses equal, the first sync sees no teleport and smoothing does not start from
    // some earlier pose.
    b.writtenPosition_ = b.prevPosition_ = b.currPosition_ = t.position();
    b.writtenRotation_ = b.prevRotation_ = b.currRotation_ = t.rotation();
    b.colliders_.clear();
    b.sensors_.clear();
    WatchOf(b.transform()).bodies.push_back(&b);
    // Colliders below now belong to this body unless a nearer body holds them.
    std::vector<Collider*> below;
    ForEachWatchBelow(b.transform(), [&](Watch& w) {
        for (Collider* c : w.colliders)
            if (c->owner_ != &b && FindOwner(*c) == &b) below.push_back(c);
    });
    // Unplace, called within, takes each collider from its former owner and rebuilds that one.
    // This body is rebuilt once, after the loop.
    for (Collider* c : below) Place(*c, false);
    RebuildCompound(b);
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    if (!b.registered_) return;
    b.registered_ = false;
    const auto at = static_cast<size_t>(b.index_);
    ENG_CHECK(at < bodies_.size() && bodies_[at] == &b, "physics body list out of step");
    bodies_[at] = bodies_.back();
    bodies_[at]->index_ = static_cast<int>(at);
    bodies_.pop_back();
    b.index_ = -1;
    // With the rig gone first, unplacing the wheels below finds nothing to drop them from.
    rigs_.erase(&b);
    std::erase(rebuild_, &b);
    b.rebuildQueued_ = false;
    if (b.body_ && b.body_->isInWorld()) world_->removeRigidBody(b.body_.get());
    // A copy, because both lists are emptied before the colliders are unplaced.
    std::vector<Collider*> owned = b.colliders_;
    owned.insert(owned.end(), b.sensors_.begin(), b.sensors_.end());
    b.colliders_.clear();  // so unplacing them does not rebuild a body that is going
    b.sensors_.clear();
    for (Collider* c : owned) Unplace(*c);
    if (Watch* w = FindWatch(b.transform())) {
        std::erase(w->bodies, &b);
        if (w->colliders.empty() && w->bodies.empty()) Retire(*w);
    }
    b.body_.reset();
    b.compound_.reset();
    // What stays in the world falls to the next body up, or becomes scenery, at the next sync;
    // when the whole object is being destroyed its colliders leave before then.
    for (Collider* c : owned) homeless_.emplace_back(c);
}

// Queues the body without any change to its transform. A target set through movePosition_ or
// moveRotation_ needs this, as SyncBodyPose is reached only from a queued watch.
void PhysicsWorld::BodyMoved(Rigidbody& b) {
    if (!b.registered_) return;
    if (Watch* w = FindWatch(b.transform())) w->Queue();
}

// Rebuilds the body and leaves it at rest. The pose is synced first so that re-adding the body
// gives it a box in the right place.
void PhysicsWorld::RefreshBody(Rigidbody& b) {
    if (!b.registered_ || !b.body_) return;
    SyncBodyPose(b);
    RebuildCompound(b);
    b.body_->setLinearVelocity(btVector3(0, 0, 0));
    b.body_->setAngularVelocity(btVector3(0, 0, 0));
    b.body_->clearForces();
    const btTransform& tr = b.body_->getWorldTransform();
    // Bullet derives a kinematic body's velocity from the gap between this pose and the current
    // one; making them equal leaves no velocity from the jump.
    b.body_->setInterpolationWorldTransform(tr);
    b.prevPosition_ = b.currPosition_ = ToVec(tr.getOrigin());
    b.prevRotation_ = b.currRotation_ = ToQuat(tr.getRotation());
}

// Builds the body's shape anew from its colliders and puts it back into the world. The body is
// taken out first, so that no broadphase box or cached contact outlives the old shape. It also
// creates the Bullet body on the first call. An unregistered body is updated but not added.
void PhysicsWorld::RebuildCompound(Rigidbody& b) {
    if (b.body_ && b.body_->isInWorld()) world_->removeRigidBody(b.body_.get());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders_.size()));
    const Transform& bt = b.transform();
    // Uses position and rotation only, since scale is already built into the shapes. With an
    // unturned body at (10, 0, 0) and a shape at (12, 0, 0), the child sits at (2, 0, 0).
    const btTransform toBody = ToBt(bt.position(), bt.rotation()).inverse();
    const Mat4 bodyInverse = glm::inverse(bt.localToWorldMatrix());
    for (Collider* c : b.colliders_) {
        c->builtScale_ = AbsScale(c->transform());
        std::unique_ptr<btCollisionShape> shape;
        auto* mesh = dynamic_cast<MeshCollider*>(c);
        if (mesh && !mesh->convex() && !b.isKinematic_) {
            Log::Warn("MeshCollider on \"{}\" is not convex but its body moves: using its convex hull; "
                      "set convex on it", c->gameObject().path());
            shape = mesh->BuildHull(c->builtScale_);
        } else {
            shape = c->BuildShape(c->builtScale_);
        }
        c->shape_ = std::move(shape);
        c->childIndex_ = -1;
        if (!c->shape_) continue;
        c->shape_->setUserPointer(c);
        Vec3 p;
        Quat q;
        c->ShapePose(p, q);
        // Counts shapes, not colliders: if the second of three builds no shape, the indices are 0,
        // -1 and 1.
        c->childIndex_ = compound->getNumChildShapes();
        compound->addChildShape(toBody * ToBt(p, q), c->shape_.get());
        // The full relative matrix, scale included, is kept for SyncChild to compare against.
        c->cachedRelative_ = bodyInverse * c->transform().localToWorldMatrix();
    }
    // One convex collider on the body's own object, centred on its pivot, is the body's shape
    // itself: a compound of one child would only add a level to every contact and query.
    btCollisionShape* shape = compound.get();
    if (b.colliders_.size() == 1 && compound->getNumChildShapes() == 1) {
        Collider& only = *b.colliders_.front();
        if (&only.gameObject() == &b.gameObject() && only.ShapeCenter() == Vector3::zero &&
            only.shape_->isConvex()) {
            shape = only.shape_.get();
            compound.reset();
        }
    }
    if (!b.body_) {
        // No motion state is given, so poses are passed by setting and reading the world transform
        // directly.
        btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, shape);
        b.body_ = std::make_unique<btRigidBody>(info);
        b.body_->setUserIndex(static_cast<int>(ObjectKind::Body));
        b.body_->setUserPointer(&b);
        const btTransform start = ToBt(bt.position(), bt.rotation());
        b.body_->setWorldTransform(start);
        b.body_->setInterpolationWorldTransform(start);
        // The body may fall asleep once it stays below 0.2 m/s and 0.2 rad/s for a while.
        b.body_->setSleepingThresholds(0.2f, 0.2f);
    } else {
        b.body_->setCollisionShape(shape);
    }
    b.compound_ = std::move(compound);
    b.ApplyMassProps();
    b.ApplyDamping();
    b.ApplyFactors();
    if (b.registered_) {
        world_->addRigidBody(b.body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Follows addRigidBody because Bullet gives a dynamic body the world's gravity when it is
        // added.
        b.ApplyGravity();
        // Kinematic bodies and those with wheels never sleep; others wake to settle with their new
        // shape. The forced call is needed because setActivationState does not take a body out of
        // DISABLE_DEACTIVATION.
        if (b.isKinematic_ || rigs_.count(&b)) b.body_->forceActivationState(DISABLE_DEACTIVATION);
        else b.body_->forceActivationState(ACTIVE_TAG);
    }
}

// Passes a pose to Bullet from one of two sources. A requested move comes first and is written to
// the transform after the step; otherwise the transform counts, but only if it differs from what
// the world last wrote there.
void PhysicsWorld::SyncBodyPose(Rigidbody& b) {
    btRigidBody* body = b.body_.get();
    if (!body) return;
    const Transform& t = b.transform();
    if (b.hasMove_ || b.hasTurn_) {
        btTransform target = body->getWorldTransform();
        if (b.hasMove_) target.setOrigin(ToBt(b.movePosition_));
        if (b.hasTurn_) target.setRotation(ToBt(b.moveRotation_));
        b.hasMove_ = b.hasTurn_ = false;
        body->setWorldTransform(target);  // kinematic: Bullet derives the push velocity from the move
        // A dynamic body is placed at the target, so its interpolation pose goes along.
        if (!b.isKinematic_) {
            body->setInterpolationWorldTransform(target);
            body->activate(true);
        }
        b.pendingWrite_ = true;
        world_->updateSingleAabb(body);
    } else {
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        // The comparison is exact. That works because the written values were read back from the
        // transform rather than taken from Bullet.
        if (p != b.writtenPosition_ || q != b.writtenRotation_) {
            // Someone set the transform: the body goes there at once (a teleport, velocity kept).
            const btTransform tr = ToBt(p, q);
            body->setWorldTransform(tr);
            // Set for kinematic bodies too, so a teleport does not turn into a huge push velocity.
            body->setInterpolationWorldTransform(tr);
            if (!b.isKinematic_) body->activate(true);
            b.writtenPosition_ = b.prevPosition_ = b.currPosition_ = p;
            b.writtenRotation_ = b.prevRotation_ = b.currRotation_ = q;
            world_->updateSingleAabb(body);
        }
    }
}

// A solid child of a body's compound: rescaled (the compound is rebuilt once, after the sync)
// or moved relative to the body.
void PhysicsWorld::SyncChild(Collider& c) {
    Rigidbody& b = *c.owner_;
    if (!SameScale(AbsScale(c.transform()), c.builtScale_)) {
        // Several children may change scale in one sync; the flag puts their body in the list
        // once.
        if (!b.rebuildQueued_) {
            b.rebuildQueued_ = true;
            rebuild_.push_back(&b);
        }
        return;
    }
    // A collider on the body's own object cannot move relative to it. A body whose single shape is
    // used directly has no compound to update.
    if (&c.gameObject() == &b.gameObject() || c.childIndex_ < 0 || !b.compound_ || !b.body_) return;
    const Transform& t = b.transform();
    const Mat4 rel = glm::inverse(t.localToWorldMatrix()) * c.transform().localToWorldMatrix();
    if (Near(rel, c.cachedRelative_)) return;
    c.cachedRelative_ = rel;
    Vec3 p;
    Quat q;
    c.ShapePose(p, q);
    b.compound_->updateChildTransform(c.childIndex_, ToBt(t.position(), t.rotation()).inverse() * ToBt(p, q), true);
    ++b.childMoves_;
    // A moved child may reach outside the body's old box, and the broadphase would then miss its
    // pairs.
    world_->updateSingleAabb(b.body_.get());
}

// Adds a wheel to its body's rig, creating the rig with the first one. While AddBody runs, the
// Bullet body may not exist yet; RebuildCompound then finds the rig in rigs_ and keeps the body
// awake itself.
void PhysicsWorld::RigFor(WheelCollider& w, Rigidbody* owner) {
    if (!owner) {
        Log::Warn("WheelCollider on \"{}\" has no Rigidbody on its object or above: it senses but drives nothing",
                  w.gameObject().path());
        return;
    }
    auto& rig = rigs_[owner];
    if (!rig) rig = std::make_unique<VehicleRig>(*this, *owner);
    rig->Add(w);
    if (owner->body_) owner->body_->forceActivationState(DISABLE_DEACTIVATION);
}

// A wheel without an owner has no entry, so the lookup simply fails. The rig goes with its last
// wheel.
void PhysicsWorld::DropFromRig(WheelCollider& w) {
    auto it = rigs_.find(w.owner_);
    if (it == rigs_.end()) return;
    it->second->Remove(w);
    if (it->second->empty()) rigs_.erase(it);
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::SyncWatch(Watch& w) {
    // Cleared before the work, so that a change made during the sync queues the watch again
    // instead of being lost.
    w.queued = false;
    const bool reparented = std::exchange(w.reparented, false);
    Transform* t = w.transform;
    if (!t) return;  // retired since it was queued
    t->localToWorldMatrix();  // read, so that its next change is announced again
    for (size_t i = 0; i < w.bodies.size(); ++i) SyncBodyPose(*w.bodies[i]);
    for (size_t i = 0; i < w.colliders.size(); ++i) {
        Collider& c = *w.colliders[i];
        if (!c.registered_) continue;
        // Re-parented, here or above: it may belong to another body now.
        if (reparented && FindOwner(c) != c.owner_) {
            Place(c, true);
            continue;
        }
        // A collider with its own object is static, a trigger or a wheel. One with only an owner
        // is part of a compound, and one with neither is not placed, for instance because it is
        // hidden.
        if (c.object_) SyncObject(c);
        else if (c.owner_) SyncChild(c);
    }
}

void PhysicsWorld::SyncTransforms() {
    if (!homeless_.empty()) {
        const std::vector<Ref<Collider>> list = std::move(homeless_);
        homeless_.clear();
        // By now a collider may have been destroyed, removed or placed by other means; only those
        // still registered and without a shape are placed.
        for (const Ref<Collider>& r : list)
            if (Collider* c = r.get(); c && c->registered_ && !c->shape_) Place(*c, true);
    }
    // Only what announced a change since the last sync: scenery that stays put costs nothing.
    for (size_t i = 0; i < moved_.size(); ++i) SyncWatch(*moved_[i]);
    // Emptied before retired_, since it may still point at watches that retired_ keeps alive.
    moved_.clear();
    retired_.clear();
    if (!rebuild_.empty()) {
        const std::vector<Rigidbody*> list = std::move(rebuild_);
        rebuild_.clear();
        // Bodies whose children changed scale are rebuilt here, once each, after all moves are in.
        for (Rigidbody* b : list) {
            b->rebuildQueued_ = false;
            if (b->registered_ && b->body_) RebuildCompound(*b);
        }
    }
}

// Copies poses from Bullet to the transforms. The previous and current poses shift for every body,
// moved or not, so one that has come to rest ends with both equal and smoothing stops. A sleeping
// body's transform is left alone, which also keeps it out of the next sync.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        btRigidBody* body = b->body_.get();
        if (!body) continue;
        const btTransform& tr = body->getWorldTransform();
        b->prevPosition_ = b->currPosition_;
        b->prevRotation_ = b->currRotation_;
        b->currPosition_ = ToVec(tr.getOrigin());
        b->currRotation_ = ToQuat(tr.getRotation());
        const bool moved = b->pendingWrite_ || (!b->isKinematic_ && body->isActive());
        b->pendingWrite_ = false;
        if (!moved) continue;
        Transform& t = b->transform();
        t.SetPositionAndRotation(b->currPosition_, b->currRotation_);
        // Read back because a transform under a parent may return slightly different numbers than
        // it was given. Storing those keeps SyncBodyPose from taking the write for a teleport.
        b->writtenPosition_ = t.position();
        b->writtenRotation_ = t.rotation();
    }
}

// One physics step. Starting velocities are recorded after the sync and before the rigs act, so
// they hold neither the rigs' forces nor the solver's changes.
void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    for (Rigidbody* b : bodies_)
        if (b->body_) b->stepStartVelocity_ = ToVec(b->body_->getLinearVelocity());
    for (auto& [owner, rig] : rigs_) rig->PreStep(dt);
    // With zero substeps Bullet advances once by exactly dt instead of saving up time and dividing
    // it into steps of its own.
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    WriteBack();
    for (auto& [owner, rig] : rigs_) rig->PostStep(dt);
    // Triggers riding on bodies follow them before overlaps are read; only what the step moved
    // has announced itself.
    SyncTransforms();
    tracker_.Collect(*this);
}

void PhysicsWorld::AfterFixedStep() { tracker_.Dispatch(); }

void PhysicsWorld::Animate(float, float) {
    if (Time::fixedDeltaTime <= 0) return;
    const float alpha = Mathf::Clamp01(static_cast<float>((Time::time - Time::fixedTime) / Time::fixedDeltaTime));
    for (Rigidbody* b : bodies_) {
        if (b->interpolation_ != RigidbodyInterpolation::Interpolate || b->isKinematic_ || !b->body_) continue;
        Transform& t = b->transform();
        t.SetPositionAndRotation(glm::mix(b->prevPosition_, b->currPosition_, alpha),
                                 glm::slerp(b->prevRotation_, b->currRotation_, alpha));
        // Recorded as the world's own write; otherwise the next sync would teleport the body back
        // to the smoothed pose.
        b->writtenPosition_ = t.position();
        b->writtenRotation_ = t.rotation();
    }
}

}  // namespace eng
