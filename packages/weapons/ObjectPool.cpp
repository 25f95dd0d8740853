/*
 * Recycles a fixed list of prebuilt copies by switching them on and off; a copy's active flag is
 * the sole record of whether it is free. Create links each copy's PooledObject back to the pool,
 * so a copy can return itself through Despawn. Spawn searches circularly from index_. Slots are
 * references that become empty when a copy is destroyed, so the loops must allow for null while
 * size() stays the same.
 */
#include "packages/weapons/ObjectPool.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "packages/weapons/PooledObject.h"

namespace weapons {

ObjectPool& ObjectPool::Create(const eng::Prefab& prefab, int size, eng::Transform* parent) {
    ENG_CHECK(prefab, "ObjectPool::Create: the prefab has no build function; give it one before making a pool");
    ENG_CHECK(size > 0, "ObjectPool::Create: a pool needs at least one copy");
    eng::GameObject& container =
        parent ? eng::GameObject::Create(kContainerName, *parent) : eng::GameObject::Create(kContainerName);
    ObjectPool& pool = container.AddComponent<ObjectPool>();
    pool.prefabName_ = prefab.name;
    // Covers the same conditions as the checks above, so that if execution gets past them the
    // caller still receives a pool, whose Spawn returns nullptr.
    if (!prefab || size <= 0) {
        eng::Log::Error("ObjectPool for \"{}\": no prefab or a size of {}; the pool stays empty", prefab.name, size);
        return pool;
    }
    pool.items_.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        eng::GameObject& copy = eng::Instantiate(prefab, eng::Vector3::zero, eng::Quaternion::identity, &container.transform());
        PooledObject* marker = copy.GetComponent<PooledObject>();
        if (!marker) marker = &copy.AddComponent<PooledObject>();
        marker->pool = &pool;
        // Cancels any timed return the copy may have scheduled while it was being built.
        marker->ResetState();
        copy.SetActive(false);
        pool.items_.emplace_back(&copy);
    }
    return pool;
}

eng::GameObject* ObjectPool::Spawn(const eng::Vec3& position, const eng::Quat& rotation) {
    const int n = size();
    if (n == 0) return nullptr;
    int chosen = -1;
    // With 4 copies and index_ at 3, the slots are tried in the order 3, 0, 1, 2.
    for (int k = 0; k < n; ++k) {
        const int i = (index_ + k) % n;
        eng::GameObject* go = items_[i].get();
        if (go && !go->activeSelf()) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0) {
        eng::Log::Warn("Spawn of {} exceeds cache size of {}! Reusing already active object.", prefabName_, n);
        for (int k = 0; k < n && chosen < 0; ++k)
            if (items_[(index_ + k) % n]) chosen = (index_ + k) % n;
        if (chosen < 0) {
            eng::Log::Error("ObjectPool \"{}\": every copy has been destroyed; nothing to spawn", prefabName_);
            return nullptr;
        }
    }
    // Starting after the chosen slot next time makes the copies take turns, even when active ones
    // are being reused.
    index_ = (chosen + 1) % n;
    eng::GameObject& go = *items_[chosen];
    // A reused copy is hidden first so everything that starts on show starts again.
    if (go.activeSelf()) {
        if (auto* marker = go.GetComponent<PooledObject>()) marker->ResetState();
        go.SetActive(false);
    }
    // The pose must be set before the copy is shown: an Explosion blasts from its current position
    // inside OnEnable, and would otherwise go off where the copy was last used.
    go.transform().SetPositionAndRotation(position, rotation);
    go.SetActive(true);
    return &go;
}

void ObjectPool::Despawn(eng::GameObject& obj) {
    if (!Owns(obj)) {
        eng::Log::Error("ObjectPool \"{}\": \"{}\" is not one of its copies; left as it is", prefabName_, obj.path());
        return;
    }
    if (auto* marker = obj.GetComponent<PooledObject>()) marker->ResetState();
    obj.SetActive(false);
}

void ObjectPool::DespawnAll() {
    for (const auto& item : items_)
        if (eng::GameObject* go = item.get()) Despawn(*go);
}

int ObjectPool::activeCount() const {
    int n = 0;
    for (const auto& item : items_)
        if (eng::GameObject* go = item.get(); go && go->activeSelf()) ++n;
    return n;
}

eng::GameObject* ObjectPool::At(int i) const {
    return i >= 0 && i < size() ? items_[static_cast<size_t>(i)].get() : nullptr;
}

bool ObjectPool::Owns(const eng::GameObject& obj) const {
    for (const auto& item : items_)
        if (item.get() == &obj) return true;
    return false;
}

}  // namespace weapons
