// Templates and copies of scene objects, and their removal.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace eng {

/// An object template: a function that builds a fresh object tree and returns its root.
/// The tree's Awake/OnEnable calls run after the whole tree is built and placed.
struct Prefab {
    std::string name;
    std::function<GameObject&()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject& Instantiate(const Prefab& prefab);
GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
/// A copy of an existing object tree (components copied through their Clone), named "<name>(Clone)".
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);

/// Removes the object (and its children) at the end of this frame, or after `delay` scaled seconds.
void Destroy(GameObject& obj, float delay = 0.0f);
/// Removes one component at the end of the frame. A Transform cannot be removed.
void Destroy(Component& component, float delay = 0.0f);
/// Removes at once; for engine and test code only (never during a frame's walk).
void DestroyImmediate(GameObject& obj);
/// Keeps a root object (and its tree) alive across scene loads.
void DontDestroyOnLoad(GameObject& obj);

/// Every T in the loaded scenes, in scene order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

namespace detail {
/// The roots of every loaded scene (persistent scene last).
std::vector<GameObject*> LoadedRoots();
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : detail::LoadedRoots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace eng
