// Settings and queries. Every query pushes pending transform moves first, reports each collider
// once (its nearest touch), and filters by each collider's own layer and trigger flag.
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {

// Answers ray, sweep and overlap questions against the Bullet world and turns what Bullet reports
// into engine colliders and hits. A query syncs transforms, builds a callback holding a
// QueryFilter and lets Bullet walk its broadphase: the filter first refuses whole objects, then
// judges the collider behind each reported touch. Rays and sweeps gather into a HitSet, which
// keeps the nearest hit per collider and sorts at the end; overlaps gather a list without
// duplicates. The world is fetched anew on each call, so nothing is kept here between queries.
constexpr float kFarRay = 100000.0f;  // "unlimited" rays and sweeps stop 100 km out
constexpr float kFarSweep = 10000.0f;

// Ignore matches neither side and so gives false; the world's setting is read only for UseGlobal.
bool HitsTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// The filter every query shares: wheels never, triggers by rule, then the collider's own layer.
struct QueryFilter {
    // One bit per layer: a collider on layer 8 passes when bit 8 is set.
    uint32_t mask;
    bool triggers;
    bool dynamicBodiesOnly = false;
    // The coarse test, run per broadphase object before its shapes are met. A body passes as soon
    // as one of its colliders would, so a touch reported later may still belong to a collider the
    // query must not return; that is why the callbacks ask Accept again.
    bool Object(const btCollisionObject* o) const {
        const ObjectKind k = KindOf(o);
        if (k == ObjectKind::None || k == ObjectKind::WheelSensor) return false;
        if (k == ObjectKind::Trigger && !triggers) return false;
        // Nothing the query would keep: no need to meet its shapes (a camera's probe starting
        // inside the player's own body, a bullet's ray past scenery of a masked layer).
        if (k != ObjectKind::Body) return Accept(static_cast<const Collider*>(o->getUserPointer()));
        // Settles the whole body at once; Accept would refuse each of its colliders for the same
        // reason.
        if (dynamicBodiesOnly && BodyOf(o)->isKinematic()) return false;
        for (const Collider* c : BodyOf(o)->colliders())
            if (Accept(c)) return true;  // bodies hold colliders of several layers; checked per collider
        return false;
    }
    // The exact test for one collider, null included. With a mask of ~(1u << 8), a collider on
    // layer 8 shifts bit 8 down, finds 0 and is refused. The & 31 keeps the shift within the 32
    // bits of the mask.
    bool Accept(const Collider* c) const {
        if (!c || c->isWheel() || (!triggers && c->isTrigger()) || !((mask >> (c->gameObject().layer & 31)) & 1u)) return false;
        // From here on only colliders attached to a non-kinematic body count, so scenery, which
        // has no body, is refused.
        if (!dynamicBodiesOnly) return true;
        const Rigidbody* body = c->attachedRigidbody();
        return body && !body->isKinematic();
    }
};

// Finds the collider behind a touch. Without shape info there is no child to name, and -1 is
// passed instead.
Collider* ChildCollider(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound Bullet reports the child index in the triangle slot.
    return ColliderOf(o, info ? info->m_triangleIndex : -1);
}

// Dereferences the collider, so callers pass only ones that got through Accept. The rigid body
// stays null for scenery.
RaycastHit MakeHit(Collider* c, const Vec3& point, const Vec3& normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = &c->transform();
    return h;
}

// Nearest hit per collider, then sorted by distance.
struct HitSet {
    // Where each collider's hit sits in the hits vector; valid only until Sorted reorders and
    // empties it.
    std::unordered_map<Collider*, size_t> at;
    std::vector<RaycastHit> hits;
    // Keeps one hit per collider. Adding A at 5, B at 3 and then A at 2 overwrites A's slot,
    // leaving A at 2 and B at 3. On equal distances the earlier hit stays, which BoxCastAll relies
    // on.
    void Add(const RaycastHit& h) {
        auto [it, fresh] = at.try_emplace(h.collider, hits.size());
        if (fresh) hits.push_back(h);
        else if (h.distance < hits[it->second].distance) hits[it->second] = h;
    }
    // Call it once, as the last step: the hits are moved out and the index no longer matches. The
    // stable sort leaves hits of equal distance in the order they were added.
    std::vector<RaycastHit> Sorted() {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return std::move(hits);
    }
};

// Collects every accepted touch along a ray. Bullet drops hits beyond m_closestHitFraction, so
// leaving that at its starting value of 1 keeps the colliders behind the first one coming.
struct RayAll final : btCollisionWorld::RayResultCallback {
    RayAll(QueryFilter f, const btVector3& a, const btVector3& b, float len) : filter(f), from(a), to(b), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ChildCollider(r.m_collisionObject, r.m_localShapeInfo);
        if (!filter.Accept(c)) return m_closestHitFraction;
        // A normal given in the object's own space is turned by the object's rotation to reach
        // world space.
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 at the start to 1 at the end: 0.25 on a ray of length 40 is a
        // point 10 units along, and the distance stored below is 0.25 * 40 = 10.
        const btVector3 p = from.lerp(to, r.m_hitFraction);
        hits.Add(MakeHit(c, ToVec(p), Normalized(ToVec(n)), r.m_hitFraction * length));
        return m_closestHitFraction;  // stays 1: keep collecting
    }
    QueryFilter filter;
    btVector3 from, to;
    float length;
    HitSet hits;
};

// The sweep's counterpart of RayAll. It too leaves the closest fraction alone, so nearer hits do
// not hide farther ones.
struct SweepAll final : btCollisionWorld::ConvexResultCallback {
    SweepAll(QueryFilter f, float len) : filter(f), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = ChildCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!filter.Accept(c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it is used as
        // it is. The distance is how far the shape travelled before touching, not how far the
        // touch point lies from the origin.
        hits.Add(MakeHit(c, ToVec(r.m_hitPointLocal), Normalized(ToVec(n)), r.m_hitFraction * length));
        return m_closestHitFraction;
    }
    QueryFilter filter;
    float length;
    HitSet hits;
};

// Collects colliders that touch the probe, in the order they are met. Contact tests report here
// through addSingleResult, while OverlapCandidates calls Add directly for shapes it could settle
// itself.
struct OverlapAll final : btCollisionWorld::ContactResultCallback {
    OverlapAll(QueryFilter f, const btCollisionObject& q) : filter(f), probe(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are close but still apart; a positive distance is a gap,
        // not an overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe may be on either side of the contact, so the collider is taken from the other
        // one.
        Add(ColliderOf(w0->getCollisionObject() == &probe ? w1 : w0));
        return 0;
    }
    // One collider can yield several contact points, hence the search before adding.
    void Add(Collider* c) {
        if (filter.Accept(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    }
    QueryFilter filter;
    const btCollisionObject& probe;
    std::vector<Collider*> found;
};

// What the probe's box reaches in the broadphase, in the broadphase's order (as Bullet's contact
// test walks it). Convex parts say yes or no by themselves; anything else gets the contact test.
struct OverlapCandidates final : btBroadphaseAabbCallback {
    OverlapCandidates(btCollisionWorld& w, btCollisionObject& p, const btConvexShape& s, OverlapAll& r)
        : world(w), probe(p), shape(s), result(r) {}
    // Called for each broadphase object whose box meets the probe's. Returning true lets the walk
    // go on after a refusal as well as after a match.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o == &probe || !result.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        // A false return means the object was not settled shape by shape, and Bullet's contact
        // test decides instead.
        if (!ForEachTouchedCollider(shape, probe.getWorldTransform(), *o, [&](Collider& c) { result.Add(&c); }))
            world.contactPairTest(&probe, o, result);
        return true;
    }
    btCollisionWorld& world;
    btCollisionObject& probe;
    const btConvexShape& shape;
    OverlapAll& result;
};

// The common path of the overlap queries. The probe is a local object that is never added to the
// world, so it needs no removal and forms no pairs; the shape only has to outlive this call.
std::vector<Collider*> Overlap(btConvexShape& shape, const Vec3& center, const Quat& rotation, uint32_t mask,
                               QueryTriggerInteraction q, bool dynamicBodiesOnly) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, glm::normalize(rotation)));
    OverlapAll cb({mask, HitsTriggers(w, q), dynamicBodiesOnly}, probe);
    btVector3 lo, hi;
    // The broadphase knows boxes only, so the turned shape's world box picks the candidates, and
    // each of those is then tested exactly.
    shape.getAabb(probe.getWorldTransform(), lo, hi);
    OverlapCandidates candidates(w.bullet(), probe, shape, cb);
    w.bullet().getBroadphase()->aabbTest(lo, hi, candidates);
    return std::move(cb.found);
}

std::vector<Collider*> OverlapOfBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t mask,
                                    QueryTriggerInteraction q, bool dynamicBodiesOnly) {
    // Negative extents count by their size, and a flat box keeps a half thickness of 1e-4 so that
    // it remains a solid.
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
    btBoxShape box(ToBt(half));
    // Bullet takes the margin out of the box's half extents, so it must stay below the thinnest
    // one. For half extents (1, 0.02, 1) it is min(0.04, 0.01) = 0.01, leaving a core of 0.01 in
    // y.
    box.setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return Overlap(box, center, rotation, mask, q, dynamicBodiesOnly);
}

// The common path of the ray queries. It gathers every accepted collider and sorts, whether the
// caller wants all hits, the nearest or just a yes or no.
std::vector<RaycastHit> Cast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
                             QueryTriggerInteraction q) {
    const Vec3 dir = Normalized(direction);
    // Written as !(x > 0) so that NaN is refused along with zero and negative distances.
    if (dir == Vector3::zero || !(maxDistance > 0.0f)) return {};
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    // An infinite distance must become finite here, because the ray's end point is computed from
    // it.
    const float length = std::min(maxDistance, kFarRay);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayAll cb({mask, HitsTriggers(w, q)}, from, to, length);
    w.bullet().rayTest(from, to, cb);
    return cb.hits.Sorted();
}

// Moves the shape in a straight line without turning it. Expects a unit direction and a positive
// distance, which its callers check: a longer direction would stretch the path while hit distances
// are still scaled by length.
std::vector<RaycastHit> Sweep(btConvexShape& shape, const Vec3& origin, const Quat& rotation, const Vec3& dir,
                              float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    // Sweeps have a shorter limit than rays: asking for 50000 units sweeps 10000.
    const float length = std::min(maxDistance, kFarSweep);
    const btQuaternion r = ToBt(glm::normalize(rotation));
    SweepAll cb({mask, HitsTriggers(w, q)}, length);
    w.bullet().convexSweepTest(&shape, btTransform(r, ToBt(origin)), btTransform(r, ToBt(origin + dir * length)), cb);
    return cb.hits.Sorted();
}

}  // namespace

// This and the settings below forward to the world. Get() installs it if there is none yet, so
// even reading a setting can create the physics system.
Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vec3& g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

// On a miss, hit is left as the caller had it.
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> all = Cast(origin, direction, maxDistance, layerMask, triggers);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return !Cast(origin, direction, maxDistance, layerMask, triggers).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> all = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

// A sphere looks the same however it is turned, so the identity rotation serves; glm's constructor
// takes w first.
std::vector<RaycastHit> Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    const Vec3 dir = Normalized(direction);
    if (dir == Vector3::zero || !(maxDistance > 0.0f) || !(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    return Sweep(sphere, origin, Quat(1, 0, 0, 0), dir, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // The negated comparison catches NaN as well as negative radii.
    if (!(radius >= 0.0f)) {
        Log::Error("Physics::OverlapSphere: radius {} is not a distance", radius);
        return {};
    }
    // A radius of zero is allowed and tests practically a point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(sphere, center, Quat(1, 0, 0, 0), layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                           uint32_t layerMask, QueryTriggerInteraction triggers) {
    return OverlapOfBox(center, halfExtents, rotation, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapBoxOfDynamicBodies(const Vec3& center, const Vec3& halfExtents,
                                                          const Quat& rotation, uint32_t layerMask,
                                                          QueryTriggerInteraction triggers) {
    return OverlapOfBox(center, halfExtents, rotation, layerMask, triggers, true);
}

// Joins an overlap at the start with a sweep from there. With a zero direction or distance, the
// overlaps are still reported and only the sweep is left out.
std::vector<RaycastHit> Physics::BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                            const Quat& rotation, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    const Vec3 dir = Normalized(direction);
    HitSet result;
    // What the box already overlaps is met at once: distance 0, at the box centre.
    for (Collider* c : OverlapBox(center, halfExtents, rotation, layerMask, triggers))
        result.Add(MakeHit(c, center, -dir, 0.0f));
    if (dir != Vector3::zero && maxDistance > 0.0f) {
        const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
        btBoxShape box(ToBt(half));
        box.setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
        // A collider already recorded at distance 0 keeps that entry, since a sweep hit replaces
        // it only when strictly nearer.
        for (const RaycastHit& h : Sweep(box, center, rotation, dir, maxDistance, layerMask, triggers)) result.Add(h);
    }
    return result.Sorted();
}

}  // namespace eng
