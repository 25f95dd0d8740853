#include "engine/core/Prefab.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

GameObject& CloneTree(const GameObject& src, Transform* parent, bool isRoot) {
    GameObject& copy = detail::Core().CreateObject(isRoot ? src.name + "(Clone)" : src.name, parent);
    copy.tag = src.tag;
    copy.layer = src.layer;
    const Transform& st = src.transform();
    copy.transform().SetLocalPosition(st.localPosition());
    copy.transform().SetLocalRotation(st.localRotation());
    copy.transform().SetLocalScale(st.localScale());
    copy.SetActive(src.activeSelf());
    for (const auto& c : src.components()) {
        if (dynamic_cast<const Transform*>(c.get())) continue;
        std::unique_ptr<Component> clone = c->Clone();
        if (!clone) {
            Log::Debug("Instantiate: a component of \"{}\" has no Clone and was not copied", src.name);
            continue;
        }
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        detail::Core().AttachClone(copy, std::move(clone), b);
    }
    for (Transform* child : st.children()) CloneTree(child->gameObject(), &copy.transform(), false);
    return copy;
}

}  // namespace

GameObject& Instantiate(const Prefab& prefab) {
    detail::EngineCore& e = detail::Core();
    e.BeginConstruction();
    GameObject& root = prefab.build();
    e.EndConstruction(&root);
    return root;
}

GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
    detail::EngineCore& e = detail::Core();
    e.BeginConstruction();
    GameObject& root = prefab.build();
    if (parent) root.transform().SetParent(parent, true);
    root.transform().SetPositionAndRotation(position, rotation);
    e.EndConstruction(&root);
    return root;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    detail::EngineCore& e = detail::Core();
    e.BeginConstruction();
    GameObject& root = CloneTree(original, nullptr, true);
    if (parent) root.transform().SetParent(parent, false);
    e.EndConstruction(&root);
    return root;
}

GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
    detail::EngineCore& e = detail::Core();
    e.BeginConstruction();
    GameObject& root = CloneTree(original, nullptr, true);
    if (parent) root.transform().SetParent(parent, true);
    root.transform().SetPositionAndRotation(position, rotation);
    e.EndConstruction(&root);
    return root;
}

void Destroy(GameObject& obj, float delay) { detail::Core().QueueDestroy(obj, delay); }

void Destroy(Component& component, float delay) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroy: a Transform cannot be removed; destroy \"{}\" instead", component.gameObject().name);
        return;
    }
    detail::Core().QueueDestroy(component, delay);
}

void DestroyImmediate(GameObject& obj) { detail::Core().DestroyImmediate(obj); }

void DontDestroyOnLoad(GameObject& obj) {
    Transform& root = obj.transform().root();
    if (&root != &obj.transform())
        Log::Warn("DontDestroyOnLoad: \"{}\" is not a root; keeping its root \"{}\"", obj.name, root.gameObject().name);
    detail::Core().MoveToPersistent(root.gameObject());
}

namespace detail {
std::vector<GameObject*> LoadedRoots() { return detail::Core().LoadedRoots(); }
}  // namespace detail

}  // namespace eng
