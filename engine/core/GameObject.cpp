/*
 * Holds a scene object's components, passes messages to its behaviours and finds objects by name,
 * path or tag. Creation, activation changes and component attachment go through detail::Core(), so
 * they need a running engine. The searches start from the engine's loaded roots and descend the
 * Transform hierarchy, skipping inactive subtrees.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <vector>

namespace eng {

// The Transform is wired by hand instead of through Attach, so the engine gets no
// OnComponentAttached for it. components_ owns it; transform_ only points to it.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return detail::Core().CreateObject(std::move(name), nullptr); }

GameObject& GameObject::Create(std::string name, Transform& parent) {
    return detail::Core().CreateObject(std::move(name), &parent);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Stored before the refresh, because RefreshActive is handed only the object and not the new
    // value.
    activeSelf_ = value;
    detail::Core().RefreshActive(*this);
}

// Only the root's scene_ is read, so a child follows its root whatever its own scene_ holds.
Scene* GameObject::scene() const { return transform_->root().gameObject().scene_; }

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t phases) {
    c->gameObject_ = this;
    Behaviour* b = dynamic_cast<Behaviour*>(c.get());
    if (b) b->phases_ = phases;
    // Taken before the move below empties c. The owner and phases are also set by then, so the
    // engine sees a wired component.
    Component& added = *c;
    components_.push_back(std::move(c));
    detail::Core().OnComponentAttached(*this, added, b);
}

void GameObject::SetContactCalls(Behaviour& b, uint8_t calls) { b.contactCalls_ = calls; }

bool GameObject::SendMessage(std::string_view opName, std::any arg) {
    if (!activeInHierarchy_) return false;
    // Collected first, since CallOp may add or remove components and so invalidate a loop over
    // components_.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !c->pendingDestroy_) receivers.emplace_back(b);
    bool handled = false;
    // CallOp stands left of || so that later receivers are still called once one has handled the
    // message.
    for (const Ref<Behaviour>& r : receivers)
        if (Behaviour* b = r.get()) handled = b->CallOp(opName, arg) || handled;
    return handled;
}

bool GameObject::SendMessageUpwards(std::string_view opName, std::any arg) {
    bool handled = false;
    for (Transform* t = transform_; t; t = t->parent()) handled = t->gameObject().SendMessage(opName, arg) || handled;
    return handled;
}

namespace {

// Depth first, parent before children; an inactive object hides its whole subtree.
template <class F>
GameObject* FirstActive(GameObject& go, const F& match) {
    if (!go.activeInHierarchy()) return nullptr;
    if (match(go)) return &go;
    for (Transform* c : go.transform().children())
        if (GameObject* hit = FirstActive(c->gameObject(), match)) return hit;
    return nullptr;
}

template <class F>
void AllActive(GameObject& go, const F& match, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (match(go)) out.push_back(&go);
    for (Transform* c : go.transform().children()) AllActive(c->gameObject(), match, out);
}

// Compares names from the last one upwards. For "/A/B", object B matches "B", its parent must
// match "A", and the leading slash then requires A to have no parent; "A/B" accepts A at any
// depth.
bool PathMatches(const GameObject& go, std::string_view path) {
    const bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    const Transform* t = &go.transform();
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject().name != last) return false;
        if (slash == std::string_view::npos) return !fromRoot || t->parent() == nullptr;
        path = path.substr(0, slash);
        t = t->parent();
    }
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // Any slash makes it a path, so an object whose own name contains one is not found by that
    // name.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (GameObject* root : detail::Core().LoadedRoots()) {
        GameObject* hit = FirstActive(*root, [&](const GameObject& g) {
            return isPath ? PathMatches(g, nameOrPath) : g.name == nameOrPath;
        });
        if (hit) return hit;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    for (GameObject* root : detail::Core().LoadedRoots())
        if (GameObject* hit = FirstActive(*root, [&](const GameObject& g) { return g.tag == t; })) return hit;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (GameObject* root : detail::Core().LoadedRoots()) AllActive(*root, [&](const GameObject& g) { return g.tag == t; }, out);
    return out;
}

// Has no leading slash, so Find on the result may return another object with the same trailing
// names.
std::string GameObject::path() const {
    std::string p = name;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

}  // namespace eng
