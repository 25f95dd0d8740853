/*
 * Builds copies of scene objects from a build function or from a live tree, and forwards removal
 * requests to the engine core. The Instantiate overloads reduce to Construct, which brackets
 * building, parenting and placing between BeginConstruction and EndConstruction. Cloning walks the
 * source tree recursively and relies on each component's Clone.
 */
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
        // CreateObject already gave the copy a transform, and its pose was set above; cloning this
        // one would add a second.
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

// Passed by pointer so that null means unplaced, which differs from a placement at the origin.
struct Placement {
    Vec3 position;
    Quat rotation;
};

/// Every Instantiate: build the tree, hang it under `parent`, place it, then wake the tree as a
/// whole. A placed copy keeps its world pose through the reparenting (it is set right after);
/// an unplaced one keeps its local pose, so it lands where it sat relative to its old parent.
GameObject& Construct(const std::function<GameObject&()>& make, Transform* parent, const Placement* at) {
    detail::EngineCore& e = detail::Core();
    e.BeginConstruction();
    GameObject& root = make();
    if (parent) root.transform().SetParent(parent, at != nullptr);
    // Must follow SetParent: the pose is given in world space, and the parent determines the local
    // values that yield it.
    if (at) root.transform().SetPositionAndRotation(at->position, at->rotation);
    e.EndConstruction(&root);
    return root;
}

}  // namespace

GameObject& Instantiate(const Prefab& prefab) { return Construct(prefab.build, nullptr, nullptr); }

GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Transform* parent) {
    const Placement at{position, rotation};
    return Construct(prefab.build, parent, &at);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    // The copy starts without a parent, so a `parent` inside the original's own tree does not gain
    // a child while that tree is being walked.
    return Construct([&]() -> GameObject& { return CloneTree(original, nullptr, true); }, parent, nullptr);
}

GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
    const Placement at{position, rotation};
    return Construct([&]() -> GameObject& { return CloneTree(original, nullptr, true); }, parent, &at);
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
    // Persistence applies to whole trees: passing a child warns, then moves its topmost ancestor
    // with everything under it.
    Transform& root = obj.transform().root();
    if (&root != &obj.transform())
        Log::Warn("DontDestroyOnLoad: \"{}\" is not a root; keeping its root \"{}\"", obj.name, root.gameObject().name);
    detail::Core().MoveToPersistent(root.gameObject());
}

namespace detail {
// Lets the templates in the header reach the scene roots without including the engine core.
std::vector<GameObject*> LoadedRoots() { return detail::Core().LoadedRoots(); }
}  // namespace detail

}  // namespace eng
