// What a trigger's or wheel's exact shape test found against one broadphase neighbour, kept for
// as long as neither side moves. A city holds hundreds of triggers and pickups that stand still
// beside scenery that stands still; testing their shapes again every step would only repeat the
// answer. Entries are keyed by the two broadphase proxies' ids, which Bullet never hands out
// twice, so a remembered answer cannot outlive either object.
#pragma once

#include "engine/physics/Collision.h"

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace eng {

class Collider;

/// One point where a sensor's shape met another collider's, as the exact test reported it.
struct SensorHit {
    Collider* other = nullptr;
    ContactPoint point;
};

class SensorMemo {
public:
    /// The hits remembered for `sensor` against `other` when both stand as they stood when the
    /// hits were stored (same pose, same shape); nullptr when they must be tested again.
    const std::vector<SensorHit>* Find(const btCollisionObject& sensor, const btCollisionObject& other, uint64_t step);
    /// Forgets what was kept for the pair and remembers how both stand now; the caller fills in
    /// the hits that the exact test finds.
    std::vector<SensorHit>& Store(const btCollisionObject& sensor, const btCollisionObject& other, uint64_t step);
    /// Drops pairs not looked at for a while (their objects moved apart or left the world).
    void Prune(uint64_t step);
    size_t size() const { return entries_.size(); }

private:
    /// How one side stood: its pose, its box in the broadphase's tree (padded, and grown ahead of
    /// where it was going when it last moved out of it), its shape and, for a body, how often
    /// the children of its compound have moved inside it.
    struct Stance {
        btTransform pose;
        btVector3 boxMin, boxMax;
        const btCollisionShape* shape = nullptr;
        uint64_t childMoves = 0;
        bool operator==(const Stance& o) const {
            return shape == o.shape && childMoves == o.childMoves && pose == o.pose && boxMin == o.boxMin && boxMax == o.boxMax;
        }
    };
    struct Entry {
        uint64_t key = 0;
        uint64_t usedStep = 0;
        Stance sensor, other;
        std::vector<SensorHit> hits;
    };
    /// A slot of the open-addressed index: the pair's key (0: free) and its entry. Asked of every
    /// sensor pair every step, so the keys sit side by side rather than one node each.
    struct Slot {
        uint64_t key = 0;
        uint32_t entry = 0;
    };
    static Stance StanceOf(const btCollisionObject& o);
    static uint64_t KeyOf(const btCollisionObject& sensor, const btCollisionObject& other);
    Entry* Lookup(uint64_t key);
    /// Lays the index out again for `entries_`, with room for twice as many.
    void Reindex();

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;  // a power of two long, at most half full
};

}  // namespace eng
