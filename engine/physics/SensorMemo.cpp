/*
 * Remembers the hits found between a sensor and another collision object, so they can be reused
 * while both stay as they were. Find returns them only if both objects' present stances equal the
 * stored ones; after a miss, Store records the new stances and hands back an emptied list to fill.
 * Entries sit in one sequence, with a hash table of their positions beside it.
 */
#include "engine/physics/SensorMemo.h"

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace eng {

namespace {
constexpr uint64_t kPruneEvery = 64;  // steps an entry may go unused before it is dropped

// The mask works as a modulo only because table sizes are powers of two.
size_t SlotOf(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask; }
}  // namespace

SensorMemo::Stance SensorMemo::StanceOf(const btCollisionObject& o) {
    Stance s;
    s.pose = o.getWorldTransform();
    s.shape = o.getCollisionShape();
    const btDbvtVolume& box = static_cast<const btDbvtProxy*>(o.getBroadphaseHandle())->leaf->volume;
    s.boxMin = box.Mins();
    s.boxMax = box.Maxs();
    // Moving a compound's child in place keeps the same shape pointer, so this count is what
    // reveals it.
    if (const Rigidbody* body = BodyOf(&o)) s.childMoves = body->childMoves_;
    return s;
}

uint64_t SensorMemo::KeyOf(const btCollisionObject& sensor, const btCollisionObject& other) {
    const auto id = [](const btCollisionObject& o) {
        return static_cast<uint64_t>(static_cast<uint32_t>(o.getBroadphaseHandle()->getUid()));
    };
    // Order matters: sensor 3 with other 5 gives 0x0000000300000005, the reverse pair another key.
    // Key 0 means an empty slot.
    return id(sensor) << 32 | id(other);
}

SensorMemo::Entry* SensorMemo::Lookup(uint64_t key) {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    // Ends at a free slot, since the table is at most half full.
    for (size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
        if (slots_[i].key == key) return &entries_[slots_[i].entry];
        if (slots_[i].key == 0) return nullptr;
    }
}

void SensorMemo::Reindex() {
    size_t size = 64;
    while (size < entries_.size() * 4) size *= 2;
    slots_.assign(size, Slot{});
    const size_t mask = size - 1;
    for (size_t e = 0; e < entries_.size(); ++e) {
        size_t i = SlotOf(entries_[e].key, mask);
        while (slots_[i].key != 0) i = (i + 1) & mask;
        slots_[i] = Slot{entries_[e].key, static_cast<uint32_t>(e)};
    }
}

const std::vector<SensorHit>* SensorMemo::Find(const btCollisionObject& sensor, const btCollisionObject& other, uint64_t step) {
    Entry* e = Lookup(KeyOf(sensor, other));
    if (!e || !(e->sensor == StanceOf(sensor)) || !(e->other == StanceOf(other))) return nullptr;
    e->usedStep = step;
    return &e->hits;
}

std::vector<SensorHit>& SensorMemo::Store(const btCollisionObject& sensor, const btCollisionObject& other, uint64_t step) {
    const uint64_t key = KeyOf(sensor, other);
    Entry* e = Lookup(key);
    if (!e) {
        entries_.emplace_back().key = key;
        // The 33rd entry outgrows 64 slots (66 > 64), and Reindex goes to 256.
        if (entries_.size() * 2 > slots_.size()) {
            Reindex();
        } else {
            const size_t mask = slots_.size() - 1;
            size_t i = SlotOf(key, mask);
            while (slots_[i].key != 0) i = (i + 1) & mask;
            slots_[i] = Slot{key, static_cast<uint32_t>(entries_.size() - 1)};
        }
        e = &entries_.back();
    }
    e->usedStep = step;
    e->sensor = StanceOf(sensor);
    e->other = StanceOf(other);
    e->hits.clear();
    return e->hits;
}

void SensorMemo::Prune(uint64_t step) {
    if (step % kPruneEvery != 0) return;
    const size_t before = entries_.size();
    // At step 128, an entry last used at 63 goes and one used at 64 stays.
    std::erase_if(entries_, [&](const Entry& e) { return e.usedStep + kPruneEvery < step; });
    // Erasing shifts positions, which the slots store.
    if (entries_.size() != before) Reindex();
}

}  // namespace eng
