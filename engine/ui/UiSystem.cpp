// Pointer dispatch and the canvas walk. Every event rebuilds the draw list it hit-tests
// against, so a click that hides a panel is seen by the next event of the same frame; UI trees
// are small enough (hundreds of widgets) that this costs microseconds. Handlers run on objects
// held by Ref and are re-checked after every call, so a handler may destroy or hide anything.
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprites.h"

#include <algorithm>
#include <exception>

namespace eng {

namespace {

/// Calls `f` on every enabled behaviour of `go` that is a T, catching what they throw.
template <class T, class F>
void Send(const Ref<GameObject>& target, F f) {
    GameObject* go = target.get();
    if (!go) return;
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : go->GetComponents<Behaviour>())
        if (dynamic_cast<T*>(b)) receivers.emplace_back(b);
    for (const Ref<Behaviour>& r : receivers) {
        Behaviour* b = r.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            f(*dynamic_cast<T*>(b));
        } catch (const std::exception& e) {
            Log::Error("UI: {} on {} threw: {}", b->className(), go->path(), e.what());
        } catch (...) {
            Log::Error("UI: {} on {} threw a non-standard exception", b->className(), go->path());
        }
        if (!target) return;
    }
}

bool TakesPointer(const GameObject& go) {
    for (const auto& c : go.components()) {
        const Component* p = c.get();
        if (dynamic_cast<const Selectable*>(p) || dynamic_cast<const IPointerTarget*>(p) ||
            dynamic_cast<const IDragHandler*>(p))
            return true;
    }
    return false;
}

IDragHandler* DragHandlerOn(const GameObject& go) {
    for (Behaviour* b : go.GetComponents<Behaviour>())
        if (auto* d = dynamic_cast<IDragHandler*>(b); d && b->isActiveAndEnabled()) return d;
    return nullptr;
}

GameObject* DragTargetFrom(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (DragHandlerOn(t->gameObject())) return &t->gameObject();
    return nullptr;
}

PointerEvent EventOf(const PointerInput& p) { return PointerEvent{p.position, p.id}; }

void Walk(const GameObject& go, const UiLayout& layout, const ScreenRect& clip, std::vector<UiElement>& out) {
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        UiElement e;
        e.graphic = g;
        e.rect = layout.ToScreen();
        e.clip = clip;
        e.pixelsPerUnit = layout.pixelsPerUnit();
        out.push_back(e);
    }
    for (Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        if (!c.activeInHierarchy()) continue;
        const Vec3 s = child->localScale();
        Walk(c, RectTransform::ChildLayout(layout, c.GetComponent<RectTransform>(), Vec2(s.x, s.y)), clip, out);
    }
}

}  // namespace

UiSystem& UiSystem::Get() {
    Engine& engine = Engine::Get();
    if (UiSystem* s = engine.GetSystem<UiSystem>()) return *s;
    InputSystem::Get();  // taps come from input; make sure it runs first
    return engine.AddSystem(std::make_unique<UiSystem>(), kOrder);
}

UiSystem* UiSystem::TryGet() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<UiSystem>() : nullptr;
}

UiSystem::~UiSystem() {
    // Generated textures and the font atlas carry GPU handles of this engine's renderer.
    Sprites::ClearCache();
    Font::ReleaseDefault();
}

void UiSystem::AddCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}
void UiSystem::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }
void UiSystem::AddSelectable(Selectable& s) {
    if (std::find(selectables_.begin(), selectables_.end(), &s) == selectables_.end()) selectables_.push_back(&s);
}
void UiSystem::RemoveSelectable(Selectable& s) { std::erase(selectables_, &s); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->sequence() < b->sequence();
    });
    return out;
}

void UiSystem::BuildDrawList(std::vector<UiElement>& out) const {
    out.clear();
    const Vec2 screen = ScreenSize();
    const ScreenRect clip{{0, 0}, screen};
    for (Canvas* c : SortedCanvases()) Walk(c->gameObject(), c->RootLayout(), clip, out);
}

void UiSystem::RefreshTints() const {
    for (Selectable* s : selectables_) s->ApplyTint();
}

void UiSystem::CollectQuads(std::vector<Quad2D>& out) const {
    out.clear();
    RefreshTints();
    BuildDrawList(scratch_);
    for (const UiElement& e : scratch_) e.graphic->Populate(e, out);
}

void UiSystem::Render() {
    // Nothing is drawn without a GPU (headless runs); layout and taps still work there.
    const Renderer* renderer = Renderer::Instance();
    if (!renderer || !renderer->hasGpu()) return;
    CollectQuads(quads_);
    for (const Quad2D& q : quads_) SubmitQuad2D(q);
}

Graphic* UiSystem::Raycast(Vec2 p) const {
    BuildDrawList(scratch_);
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        if (it->rect.Contains(p) && (!it->clipped || it->clip.Contains(p))) return it->graphic;
    }
    return nullptr;
}

bool UiSystem::IsPointerOverUi() const {
    for (const auto& [id, state] : pointers_)
        if (IsPointerOverUi(state.position)) return true;
    return IsPointerOverUi(Input::mousePosition());
}

GameObject* UiSystem::PressTargetAt(Vec2 position) const {
    Graphic* hit = Raycast(position);
    if (!hit) return nullptr;
    for (Transform* t = &hit->transform(); t; t = t->parent()) {
        if (TakesPointer(t->gameObject())) return &t->gameObject();
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return &hit->gameObject();
}

const UiSystem::PointerState* UiSystem::Pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void UiSystem::BeginFrame() {
    // A copy: handlers may feed input (a bot script) while the list is being walked.
    const std::vector<PointerInput> events = Input::pointerEvents();
    for (const PointerInput& p : events) Dispatch(p);
    RefreshTints();
}

void UiSystem::Dispatch(const PointerInput& p) {
    switch (p.phase) {
        case PointerPhase::Down: PointerDown(p); break;
        case PointerPhase::Move: PointerMove(p); break;
        case PointerPhase::Up: PointerUp(p, false); break;
        case PointerPhase::Cancel: PointerUp(p, true); break;
    }
}

void UiSystem::PointerDown(const PointerInput& p) {
    // A finger that went down again without an up in between: end the old press first.
    if (pointers_.count(p.id)) PointerUp(p, true);
    GameObject* target = PressTargetAt(p.position);
    if (!target) return;  // not on the UI: the world's tap handlers take it
    PointerState& s = pointers_[p.id];
    s.pressed = target;
    s.dragged = DragTargetFrom(target);
    s.pressPosition = s.position = p.position;
    const Ref<GameObject> pressed = s.pressed;
    const PointerEvent e = EventOf(p);
    Send<Behaviour>(pressed, [&](Behaviour& b) { b.OnPointerDown(e); });
}

void UiSystem::PointerMove(const PointerInput& p) {
    auto it = pointers_.find(p.id);
    if (it == pointers_.end()) return;  // hover, or a press that began off the UI
    PointerState& s = it->second;
    s.delta = p.position - s.position;
    s.position = p.position;
    const PointerEvent e = EventOf(p);
    const Ref<GameObject> dragged = s.dragged;
    if (!s.dragging) {
        GameObject* d = dragged.get();
        IDragHandler* h = d ? DragHandlerOn(*d) : nullptr;
        if (!h) return;
        if (!h->dragsImmediately() && glm::length(p.position - s.pressPosition) < dragThreshold) return;
        s.dragging = true;
        if (s.pressed != s.dragged) {
            // Dragging a list under a button is not a click on the button.
            const Ref<GameObject> pressed = s.pressed;
            s.pressed.reset();
            s.eligibleForClick = false;
            Send<Behaviour>(pressed, [&](Behaviour& b) { b.OnPointerUp(e); });
        }
        Send<IDragHandler>(dragged, [&](IDragHandler& h2) { h2.OnBeginDrag(e); });
    }
    Send<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::PointerUp(const PointerInput& p, bool cancelled) {
    auto it = pointers_.find(p.id);
    if (it == pointers_.end()) return;
    const PointerState s = it->second;
    pointers_.erase(it);
    const PointerEvent e = EventOf(p);
    const bool overSame = !cancelled && s.eligibleForClick && s.pressed && PressTargetAt(p.position) == s.pressed.get();
    Send<Behaviour>(s.pressed, [&](Behaviour& b) { b.OnPointerUp(e); });
    if (overSame) Send<Behaviour>(s.pressed, [&](Behaviour& b) { b.OnPointerClick(e); });
    if (s.dragging) Send<IDragHandler>(s.dragged, [&](IDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace eng
