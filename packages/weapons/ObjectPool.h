// A fixed set of inactive copies of one prefab, handed out and taken back instead of creating and
// destroying objects per shot. All copies are made at once; after that nothing is allocated.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

#include <string>
#include <vector>

namespace weapons {

class ObjectPool final : public eng::Behaviour {
public:
    /// Name of the object that holds a pool's copies.
    static constexpr const char* kContainerName = "_SmallObjectPoolContainer_";

    /// Makes `size` inactive copies of `prefab` under a new container object below `parent`
    /// (a scene root without one). The pool behaviour sits on the container.
    static ObjectPool& Create(const eng::Prefab& prefab, int size, eng::Transform* parent = nullptr);

    /// Shows the next inactive copy at the pose, searching on from where the last search stopped.
    /// When every copy is active it warns and restarts the copy at the current index. nullptr only
    /// when every copy has been destroyed.
    eng::GameObject* Spawn(const eng::Vec3& position, const eng::Quat& rotation);
    /// Resets and hides a copy (see PooledObject::Despawn); objects of other pools are refused.
    void Despawn(eng::GameObject& obj);
    /// Hides every copy.
    void DespawnAll();

    int size() const { return static_cast<int>(items_.size()); }
    /// Copies shown now.
    int activeCount() const;
    /// The copy in slot `i` (nullptr when destroyed or out of range).
    eng::GameObject* At(int i) const;
    const std::string& prefabName() const { return prefabName_; }
    bool Owns(const eng::GameObject& obj) const;

private:
    std::vector<eng::Ref<eng::GameObject>> items_;
    std::string prefabName_;
    int index_ = 0;
};

}  // namespace weapons
