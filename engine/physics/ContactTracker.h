// Begin / stay / end bookkeeping of touching collider pairs, and the calls it makes. Pairs are
// per collider (two colliders of one body touching a wall are two pairs). Contacts are gathered
// after the Bullet step and delivered later, from a queue, so a callback may move, hide or
// destroy anything: nothing walks Bullet's lists while game code runs.
//
// Receivers: every behaviour on the collider's object and, when different, on its rigid body's
// object whose class overrides the call, as long as that object is active (a disabled behaviour
// still hears contacts). Pairs nobody could hear are neither tested nor kept. A pair
// needs a rigid body on at least one side. A collider leaving the world while touching (disabled,
// hidden, destroyed) ends its pairs at once with OnTriggerExit / OnCollisionExit to both sides
// whose objects are still active; a scene unload ends them silently.
#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SensorMemo.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct btBroadphaseProxy;

namespace eng {

class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

class ContactTracker {
public:
    /// Reads this step's solid contacts and trigger / wheel overlaps; queues enter, stay and exit.
    void Collect(PhysicsWorld& world);
    /// Delivers the queued calls (and any that those calls cause).
    void Dispatch();
    /// Ends every pair of `c`; with `notify`, queues (and unless a dispatch is running, delivers)
    /// the exits.
    void Forget(Collider& c, bool notify);
    /// Pairs touching now.
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Key {
        Collider* a;
        Collider* b;
        bool trigger;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b) ^ (k.trigger ? 0x9e37u : 0u);
        }
    };
    struct Pair {
        uint64_t seenStep = 0;
        Ref<Rigidbody> bodyA, bodyB;
    };
    /// One touching pair as seen this step, from a's side.
    struct Seen {
        Key key;
        std::vector<ContactPoint> points;
        Vec3 impulseOnA{0, 0, 0};
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool trigger;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        std::vector<ContactPoint> points;  // a's side
        Vec3 impulseOnA{0, 0, 0};
        Vec3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
    };

    /// The contact calls (ContactCallBits) some behaviour that hears `c`'s contacts overrides
    /// (cached on `c`).
    static uint8_t Hears(Collider& c);
    /// The same, checked once a step: no game code runs while a step's contacts are gathered, so
    /// the components cannot change in between.
    uint8_t HearsThisStep(Collider& c) const;
    /// The same for what a broadphase proxy stands for (a body: any of its colliders).
    uint8_t HearsProxy(const btBroadphaseProxy* proxy) const;
    void See(Collider* a, Collider* b, bool trigger, const ContactPoint* point, const Vec3& impulseOnA);
    void CollectSolid(PhysicsWorld& world);
    void CollectSensors(PhysicsWorld& world);
    void Deliver(const Event& e, bool sideA);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::unordered_map<Key, size_t, KeyHash> seenIndex_;
    std::vector<Seen> seen_;
    std::vector<Event> queue_;
    SensorMemo memo_;  // sensor overlaps of pairs that have not moved
    uint64_t step_ = 0;
    bool dispatching_ = false;
};

}  // namespace eng
