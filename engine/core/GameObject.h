// A scene object: name, tag, layer, active flag, a Transform and components. Owned by the
// engine on behalf of its scene; keep Ref<GameObject> across frames, never raw pointers.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Scene;
class GameObject;

template <class T, class... Args>
T& AddComponentImpl(GameObject& go, Args&&... args);

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  ///< 0..31

    /// A new root object in the scene being built, or else the active scene.
    static GameObject& Create(std::string name = "GameObject");
    /// A new object under `parent` (local pose identity).
    static GameObject& Create(std::string name, Transform& parent);

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// True while its destruction takes effect (the OnDisable and OnDestroy of its tree, a scene
    /// unload's included): nothing of it may be moved out then, it goes with the tree.
    bool isBeingDestroyed() const { return pendingDestroy_; }
    /// Shows or hides the object; hiding disables every behaviour below and ends their routines.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// The scene the object's root belongs to.
    Scene* scene() const;

    /// Adds a component; on an active object its Awake and OnEnable run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return AddComponentImpl<T>(*this, std::forward<Args>(args)...);
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        return out;
    }
    /// First T on this object or below (depth first); inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// First T on this object or its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls operation `name` on every behaviour of this object (when active) that has it.
    /// Returns whether any did; no receiver is not an error.
    bool SendMessage(std::string_view opName, std::any arg = {});
    bool SendMessage(std::string_view opName, const char* text) { return SendMessage(opName, std::any(std::string(text))); }
    /// Same, on this object and then each of its parents.
    bool SendMessageUpwards(std::string_view opName, std::any arg = {});

    /// First active object with this name; a path "A/B" matches by its last names, "/A/B" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    /// First active object with this tag.
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Path from the root ("City/Block3/Building"), for log lines.
    std::string path() const;

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    template <class T, class... Args>
    friend T& AddComponentImpl(GameObject&, Args&&...);
    explicit GameObject(std::string n);
    void Attach(std::unique_ptr<Component> c, uint8_t phases);
    static void SetContactCalls(Behaviour& b, uint8_t calls);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // meaningful on roots only
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool deferred_ = false;  // built but not yet awake (template being built, scene loading)
};

template <class T, class... Args>
T& AddComponentImpl(GameObject& go, Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from eng::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    uint8_t phases = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        phases = PhasesOf<T>();
        GameObject::SetContactCalls(ref, ContactCallsOf<T>());
    }
    go.Attach(std::move(owned), phases);
    return ref;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng
