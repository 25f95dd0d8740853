// The one instance of a behaviour that lives for the whole run of the app (the daily calendar,
// the countdown prize): the first one publishes itself and survives scene loads, a later one
// removes its own object, and asking for it finds or makes one.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game::RunInstance {

/// Called from Awake: true when `self` is now the instance held in `slot`; false when another
/// one holds it, and `self`'s object is on its way out.
template <class T>
bool Claim(T*& slot, T& self) {
    if (slot && slot != &self) {
        eng::Destroy(self.gameObject());
        return false;
    }
    slot = &self;
    if (!self.transform().parent()) eng::DontDestroyOnLoad(self.gameObject());
    return true;
}

/// The instance in `slot`, else one found in the loaded scenes, else a new one on an object of
/// its own called `name`.
template <class T>
T& FindOrCreate(T*& slot, const char* name) {
    if (slot) return *slot;
    if (T* found = eng::FindObjectOfType<T>(true)) return *(slot = found);
    return eng::GameObject::Create(name).AddComponent<T>();  // its Awake claims the slot
}

/// Called from OnDestroy: empties `slot` when it held `self`.
template <class T>
void Release(T*& slot, T& self) {
    if (slot == &self) slot = nullptr;
}

}  // namespace game::RunInstance
