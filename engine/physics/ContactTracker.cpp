#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace eng {

namespace {

constexpr float kSolidTouch = 0.005f;  // metres: manifold points farther apart than this are near misses
constexpr float kWheelTouch = 0.02f;   // a wheel resting on the road sits at about 0, give or take the ride

// Where one trigger or wheel sensor's shape meets another object's, by exact shapes (Bullet's
// contact test). Writes down every touching point whatever the layers say: layers may change
// while the shapes stay put, so they are checked each step on the remembered points.
struct SensorTest final : btCollisionWorld::ContactResultCallback {
    SensorTest(Collider& s, const btCollisionObject* o, std::vector<SensorHit>& h)
        : self(s), object(o), wheel(s.isWheel()), hits(h) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > (wheel ? kWheelTouch : 0.0f)) return 0;
        const bool selfFirst = w0->getCollisionObject() == object;
        Collider* other = ColliderOf(selfFirst ? w1 : w0);
        if (!other || other == &self) return 0;
        SensorHit& hit = hits.emplace_back();
        hit.other = other;
        ContactPoint& p = hit.point;
        p.point = ToVec((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from the second shape to the first.
        p.normal = ToVec(selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        p.separation = cp.getDistance();
        p.thisCollider = &self;
        p.otherCollider = other;
        return 0;
    }

    Collider& self;
    const btCollisionObject* object;
    bool wheel;
    std::vector<SensorHit>& hits;
};

// Whether a sensor's overlaps with what a broadphase proxy stands for are worth reporting at all.
bool SensorMayMeet(const Collider& self, const btCollisionObject* object, const btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ObjectKind k = KindOf(o);
    if (k == ObjectKind::None || o == object) return false;
    if (self.isWheel() && IsSensor(k)) return false;  // triggers find wheels from their side
    const Rigidbody* other = k == ObjectKind::Body ? BodyOf(o) : static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
    const Rigidbody* mine = self.attachedRigidbody();
    if (!mine && !other) return false;  // scenery meeting scenery says nothing
    return !mine || mine != other;      // nor does a body meeting itself
}

Vec3 VelocityOf(const Rigidbody* b) { return b ? b->velocity() : Vector3::zero; }

}  // namespace

uint8_t ContactTracker::Hears(Collider& c) {
    // The calls go to the behaviours on the collider's object and its body's object, and only a
    // class that overrides a call can hear it: objects with nothing else (crates, scenery) or with
    // behaviours deaf to contacts (an enemy's brain) hear nothing. Worked out again only when the
    // components of those objects change.
    const GameObject* objects[2] = {&c.gameObject(), nullptr};
    if (const Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
    uint64_t print = 1469598103934665603ull;
    for (const GameObject* go : objects)
        if (go)
            for (const auto& comp : go->components())
                print = (print ^ reinterpret_cast<uintptr_t>(comp.get())) * 1099511628211ull;
    if (print == c.listenPrint_) return c.hears_;
    uint8_t hears = 0;
    for (const GameObject* go : objects) {
        if (!go) continue;
        for (const auto& comp : go->components())
            if (const auto* b = dynamic_cast<const Behaviour*>(comp.get())) hears |= b->contactCalls();
    }
    c.listenPrint_ = print;
    c.hears_ = hears;
    return hears;
}

uint8_t ContactTracker::HearsThisStep(Collider& c) const {
    if (c.hearsStep_ == step_) return c.hears_;
    c.hearsStep_ = step_;
    return Hears(c);
}

uint8_t ContactTracker::HearsProxy(const btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    switch (KindOf(o)) {
        case ObjectKind::None: return 0;
        case ObjectKind::Body: {
            uint8_t hears = 0;
            for (Collider* c : BodyOf(o)->colliders()) hears |= HearsThisStep(*c);
            return hears;
        }
        default: return HearsThisStep(*static_cast<Collider*>(o->getUserPointer()));
    }
}

void ContactTracker::See(Collider* a, Collider* b, bool trigger, const ContactPoint* point, const Vec3& impulseOnA) {
    if (!(HearsThisStep(*a) | HearsThisStep(*b))) return;  // nobody to tell: no pair to keep
    const bool swap = std::less<Collider*>()(b, a);
    const Key key{swap ? b : a, swap ? a : b, trigger};
    auto [it, inserted] = seenIndex_.try_emplace(key, seen_.size());
    if (inserted) seen_.push_back(Seen{key, {}, {}});
    Seen& s = seen_[it->second];
    if (point) {
        ContactPoint p = *point;
        if (swap) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
        s.points.push_back(p);
    }
    s.impulseOnA += swap ? -impulseOnA : impulseOnA;
}

void ContactTracker::CollectSolid(PhysicsWorld& world) {
    btDispatcher* d = world.bullet().getDispatcher();
    const int n = d->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& cp = m->getContactPoint(j);
            if (cp.getDistance() > kSolidTouch) continue;
            Collider* ca = ColliderOf(oa, cp.m_index0);
            Collider* cb = ColliderOf(ob, cp.m_index1);
            if (!ca || !cb || ca == cb) continue;
            ContactPoint p;
            p.point = ToVec((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
            p.normal = ToVec(cp.m_normalWorldOnB);  // from b towards a
            p.separation = cp.getDistance();
            p.thisCollider = ca;
            p.otherCollider = cb;
            See(ca, cb, false, &p, p.normal * cp.getAppliedImpulse());
        }
    }
}

void ContactTracker::CollectSensors(PhysicsWorld& world) {
    // The broadphase already holds every pair whose boxes overlap; testing those pairs instead of
    // querying the whole tree once per trigger keeps a city of static triggers cheap.
    btCollisionWorld& bullet = world.bullet();
    const btBroadphasePairArray& pairs = bullet.getBroadphase()->getOverlappingPairCache()->getOverlappingPairArray();
    const auto sensorOf = [](const btCollisionObject* o) -> Collider* {
        const ObjectKind k = KindOf(o);
        return IsSensor(k) ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
    };
    const auto test = [&](Collider& sensor, btBroadphaseProxy* otherProxy) {
        const bool trigger = !sensor.isWheel();
        // Nobody on either side would hear of it: no need to work out whether the shapes touch.
        if (!(HearsThisStep(sensor) | HearsProxy(otherProxy))) return;
        const btCollisionObject* self = sensor.object_.get();
        if (!SensorMayMeet(sensor, self, otherProxy)) return;
        auto* otherObject = static_cast<btCollisionObject*>(otherProxy->m_clientObject);
        const std::vector<SensorHit>* hits = memo_.Find(*self, *otherObject, step_);
        if (!hits) {
            std::vector<SensorHit>& fresh = memo_.Store(*self, *otherObject, step_);
            hits = &fresh;
            // Only what the sensor's own box reaches, as a query from the sensor would find: the
            // broadphase boxes are padded, and a wheel riding just above the road is not touching it.
            btVector3 lo, hi;
            self->getCollisionShape()->getAabb(self->getWorldTransform(), lo, hi);
            if (Intersect(static_cast<btDbvtProxy*>(otherProxy)->leaf->volume, btDbvtVolume::FromMM(lo, hi))) {
                // A trigger only asks which colliders it touches; a wheel needs the points.
                const btCollisionShape* shape = self->getCollisionShape();
                const bool answered =
                    trigger && shape->isConvex() &&
                    ForEachTouchedCollider(*static_cast<const btConvexShape*>(shape), self->getWorldTransform(),
                                           *otherObject, [&](Collider& c) {
                                               if (&c != &sensor) fresh.push_back(SensorHit{&c, {}});
                                           });
                if (!answered) {
                    SensorTest t(sensor, self, fresh);
                    bullet.contactPairTest(sensor.object_.get(), otherObject, t);
                }
            }
        }
        for (const SensorHit& hit : *hits) {
            Collider& other = *hit.other;
            if (!world.LayersCollide(sensor.gameObject().layer, other.gameObject().layer)) continue;
            // A wheel meeting a trigger is the trigger's to report; a wheel meeting a solid is a contact.
            See(&sensor, &other, trigger || other.isTrigger(), trigger ? nullptr : &hit.point, Vector3::zero);
        }
    };
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphaseProxy* p0 = pairs[i].m_pProxy0;
        btBroadphaseProxy* p1 = pairs[i].m_pProxy1;
        if (Collider* s = sensorOf(static_cast<const btCollisionObject*>(p0->m_clientObject))) test(*s, p1);
        if (Collider* s = sensorOf(static_cast<const btCollisionObject*>(p1->m_clientObject))) test(*s, p0);
    }
    memo_.Prune(step_);
}

void ContactTracker::Collect(PhysicsWorld& world) {
    ++step_;
    seen_.clear();
    seenIndex_.clear();
    CollectSolid(world);
    CollectSensors(world);
    for (Seen& s : seen_) {
        auto [it, inserted] = pairs_.try_emplace(s.key);
        Pair& pair = it->second;
        pair.seenStep = step_;
        pair.bodyA = s.key.a->attachedRigidbody();
        pair.bodyB = s.key.b->attachedRigidbody();
        if (inserted) {
            ++s.key.a->pairCount_;
            ++s.key.b->pairCount_;
        } else if (!((HearsThisStep(*s.key.a) | HearsThisStep(*s.key.b)) & (s.key.trigger ? kCallTriggerStay : kCallCollisionStay))) {
            continue;  // a stay nobody hears is not queued; the pair is still kept for its exit
        }
        Event e{inserted ? Kind::Enter : Kind::Stay, s.key.trigger, s.key.a, s.key.b, pair.bodyA, pair.bodyB,
                std::move(s.points), s.impulseOnA, Vector3::zero, Vector3::zero};
        if (const Rigidbody* b = pair.bodyA.get()) e.velocityA = b->stepStartVelocity_;
        if (const Rigidbody* b = pair.bodyB.get()) e.velocityB = b->stepStartVelocity_;
        queue_.push_back(std::move(e));
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenStep == step_) {
            ++it;
            continue;
        }
        --it->first.a->pairCount_;
        --it->first.b->pairCount_;
        queue_.push_back(Event{Kind::Exit, it->first.trigger, it->first.a, it->first.b, it->second.bodyA,
                               it->second.bodyB, {}, Vector3::zero, VelocityOf(it->second.bodyA.get()),
                               VelocityOf(it->second.bodyB.get())});
        it = pairs_.erase(it);
    }
}

void ContactTracker::Forget(Collider& c, bool notify) {
    if (c.pairCount_ == 0) return;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a != &c && it->first.b != &c) {
            ++it;
            continue;
        }
        --it->first.a->pairCount_;
        --it->first.b->pairCount_;
        if (notify)
            queue_.push_back(Event{Kind::Exit, it->first.trigger, it->first.a, it->first.b, it->second.bodyA,
                                   it->second.bodyB, {}, Vector3::zero, VelocityOf(it->second.bodyA.get()),
                                   VelocityOf(it->second.bodyB.get())});
        it = pairs_.erase(it);
    }
    // Outside a dispatch the exits go at once, while the leaving collider still exists.
    if (notify && !dispatching_) Dispatch();
}

void ContactTracker::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    // Calls may queue more (a hidden collider's exits); indexing picks those up in this pass.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Event e = std::move(queue_[i]);
        Deliver(e, true);
        Deliver(e, false);
    }
    queue_.clear();
    dispatching_ = false;
}

void ContactTracker::Deliver(const Event& e, bool sideA) {
    Collider* self = (sideA ? e.a : e.b).get();
    Collider* other = (sideA ? e.b : e.a).get();
    if (!self || !other) return;  // destroyed since: nobody to tell, or nothing to tell about
    Rigidbody* selfBody = (sideA ? e.bodyA : e.bodyB).get();
    Rigidbody* otherBody = (sideA ? e.bodyB : e.bodyA).get();
    GameObject* targets[2] = {&self->gameObject(), nullptr};
    if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();

    Collision collision;
    if (!e.trigger) {
        collision.collider = other;
        collision.rigidbody = otherBody;
        collision.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
        collision.transform = &collision.gameObject->transform();
        collision.contacts = e.points;
        if (!sideA)
            for (ContactPoint& p : collision.contacts) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        const Vec3 mine = sideA ? e.velocityA : e.velocityB;
        const Vec3 theirs = sideA ? e.velocityB : e.velocityA;
        collision.relativeVelocity = theirs - mine;
        collision.impulse = sideA ? e.impulseOnA : -e.impulseOnA;
    }

    const uint8_t call = e.trigger ? (e.kind == Kind::Enter ? kCallTriggerEnter : e.kind == Kind::Stay ? kCallTriggerStay : kCallTriggerExit)
                                   : (e.kind == Kind::Enter ? kCallCollisionEnter : e.kind == Kind::Stay ? kCallCollisionStay : kCallCollisionExit);
    if (!(Hears(*self) & call)) return;
    for (GameObject* go : targets) {
        if (!go || !go->activeInHierarchy()) continue;
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* b : go->GetComponents<Behaviour>())
            if (b->contactCalls() & call) receivers.emplace_back(b);
        for (const Ref<Behaviour>& r : receivers) {
            Behaviour* b = r.get();
            if (!b || !go->activeInHierarchy()) continue;
            if (e.trigger) {
                switch (e.kind) {
                    case Kind::Enter: b->OnTriggerEnter(*other); break;
                    case Kind::Stay: b->OnTriggerStay(*other); break;
                    case Kind::Exit: b->OnTriggerExit(*other); break;
                }
            } else {
                switch (e.kind) {
                    case Kind::Enter: b->OnCollisionEnter(collision); break;
                    case Kind::Stay: b->OnCollisionStay(collision); break;
                    case Kind::Exit: b->OnCollisionExit(collision); break;
                }
            }
        }
    }
}

}  // namespace eng
