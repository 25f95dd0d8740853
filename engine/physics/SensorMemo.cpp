#include "engine/physics/SensorMemo.h"

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace eng {

namespace {
constexpr uint64_t kPruneEvery = 64;  // steps an entry may go unused before it is dropped
}

SensorMemo::Stance SensorMemo::StanceOf(const btCollisionObject& o) {
    Stance s;
    s.pose = o.getWorldTransform();
    s.shape = o.getCollisionShape();
    const btDbvtVolume& box = static_cast<const btDbvtProxy*>(o.getBroadphaseHandle())->leaf->volume;
    s.boxMin = box.Mins();
    s.boxMax = box.Maxs();
    if (const Rigidbody* body = BodyOf(&o)) s.childMoves = body->childMoves_;
    return s;
}

uint64_t SensorMemo::KeyOf(const btCollisionObject& sensor, const btCollisionObject& other) {
    const auto id = [](const btCollisionObject& o) {
        return static_cast<uint64_t>(static_cast<uint32_t>(o.getBroadphaseHandle()->getUid()));
    };
    return id(sensor) << 32 | id(other);
}

const std::vector<SensorHit>* SensorMemo::Find(const btCollisionObject& sensor, const btCollisionObject& other, uint64_t step) {
    auto it = entries_.find(KeyOf(sensor, other));
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (!(e.sensor == StanceOf(sensor)) || !(e.other == StanceOf(other))) return nullptr;
    e.usedStep = step;
    return &e.hits;
}

std::vector<SensorHit>& SensorMemo::Store(const btCollisionObject& sensor, const btCollisionObject& other, uint64_t step) {
    Entry& e = entries_[KeyOf(sensor, other)];
    e.usedStep = step;
    e.sensor = StanceOf(sensor);
    e.other = StanceOf(other);
    e.hits.clear();
    return e.hits;
}

void SensorMemo::Prune(uint64_t step) {
    if (step % kPruneEvery != 0) return;
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.usedStep + kPruneEvery < step; });
}

}  // namespace eng
