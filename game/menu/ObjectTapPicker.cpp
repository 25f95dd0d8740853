/*
 * Turns presses and releases into clicks on scene objects. Update remembers where each pointer
 * went down and, when it comes up close enough, passes the position to ClickAt. ClickAt builds a
 * ray, measures it against each renderer's box with Hit, and uses TapTarget to find the tappable
 * object above the nearest one. Presses are kept by pointer id, so two fingers do not disturb each
 * other.
 */
#include "game/menu/ObjectTapPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <limits>

namespace game {

// Slab test: the ray is in the box where its intervals on the three axes overlap. From z = -5
// along +z, a box from -1 to 1 gives t 4 to 6, so the result is 4. A start inside the box gives 0,
// and a box behind the ray gives -1.
float ObjectTapPicker::Hit(const eng::Ray& ray, const eng::Bounds& box) {
    float tMin = 0.0f, tMax = std::numeric_limits<float>::max();
    const eng::Vec3 lo = box.min(), hi = box.max();
    for (int a = 0; a < 3; ++a) {
        const float o = ray.origin[a], d = ray.direction[a];
        // A ray parallel to these two faces would divide by nearly zero; it can only hit when its
        // origin lies between them.
        if (std::abs(d) < 1e-8f) {
            if (o < lo[a] || o > hi[a]) return -1.0f;
            continue;
        }
        float t0 = (lo[a] - o) / d, t1 = (hi[a] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return -1.0f;
    }
    return tMin;
}

namespace {

eng::GameObject* TapTarget(eng::GameObject& hit) {
    for (eng::Transform* t = &hit.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<eng::IPointerTarget*>(c.get())) return &t->gameObject();
    return nullptr;
}

}  // namespace

bool ObjectTapPicker::ClickAt(eng::Vec2 screen, int pointerId) {
    eng::Camera* cam = camera.get();
    if (!cam) cam = GetComponent<eng::Camera>();
    if (!cam || !cam->isActiveAndEnabled()) cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Ray ray = cam->ScreenPointToRay(screen);
    eng::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (eng::MeshRenderer* r : eng::FindObjectsOfType<eng::MeshRenderer>()) {
        if (!r->enabled() || !r->mesh) continue;
        const float d = Hit(ray, r->bounds());
        // The best distance changes only when a tappable owner is found, so a plain object in
        // front does not block the tap.
        if (d < 0 || d >= bestDistance) continue;
        if (eng::GameObject* target = TapTarget(r->gameObject())) {
            best = target;
            bestDistance = d;
        }
    }
    if (!best) return false;
    eng::PointerEvent e{screen, pointerId};
    // The receivers are collected as references first and checked again before each call, because
    // one click handler may switch off or remove another.
    std::vector<eng::Ref<eng::Behaviour>> receivers;
    for (eng::Behaviour* b : best->GetComponents<eng::Behaviour>()) receivers.emplace_back(b);
    for (const auto& b : receivers)
        if (b && b->isActiveAndEnabled()) b->OnPointerClick(e);
    return true;
}

void ObjectTapPicker::Update() {
    for (const eng::PointerInput& p : eng::Input::pointerEvents()) {
        switch (p.phase) {
            case eng::PointerPhase::Down: downAt_[p.id] = p.position; break;
            case eng::PointerPhase::Cancel: downAt_.erase(p.id); break;
            case eng::PointerPhase::Up: {
                auto it = downAt_.find(p.id);
                // A release whose press was cancelled or not seen here is no click.
                if (it == downAt_.end()) break;
                const bool click = glm::length(p.position - it->second) <= clickSlop;
                downAt_.erase(it);
                if (click) ClickAt(p.position, p.id);
                break;
            }
            case eng::PointerPhase::Move: break;
        }
    }
}

}  // namespace game
