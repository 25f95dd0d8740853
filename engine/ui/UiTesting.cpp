/*
 * Turns an object path into pointer events on Input's queue. The object is first looked up, hidden
 * ones included, then Blocked tests whether a press at its centre would arrive, and only then are
 * Down, Move and Up queued. Any failure on that way logs a warning and queues nothing, so no half
 * gesture is left behind. A true result means the gesture was queued, not that the widget has
 * reacted yet.
 */
#include "engine/ui/UiTesting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

namespace eng::ui {

namespace {

// Empty parts are dropped, so "/Canvas//Play" gives "Canvas" and "Play"; the caller has to check
// for a leading slash itself. The parts are views into `path` and live no longer than its text.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

/// True when `go`'s own name and its parents' names end with `parts` (rooted: start at a root).
bool Matches(const GameObject& go, const std::vector<std::string_view>& parts, bool rooted) {
    const Transform* t = &go.transform();
    // Compares from the last name upwards, one parent per part. The test reads `i` before lowering
    // it, so the unsigned index ends at 0 without wrapping.
    for (size_t i = parts.size(); i-- > 0;) {
        if (!t || t->gameObject().name != parts[i]) return false;
        t = t->parent();
    }
    // `t` is now the parent of the object that matched the first part; null means that object is a
    // root.
    return !rooted || t == nullptr;
}

// Depth first, an object before its children and siblings in order, so the first match in the
// hierarchy wins.
GameObject* Search(Transform& t, const std::vector<std::string_view>& parts, bool rooted) {
    if (Matches(t.gameObject(), parts, rooted)) return &t.gameObject();
    for (Transform* c : t.children())
        if (GameObject* hit = Search(*c, parts, rooted)) return hit;
    return nullptr;
}

/// Why a tap at the centre of `go` would not reach it; empty when it would.
std::string Blocked(const GameObject& go, Vec2& centre) {
    if (!go.activeInHierarchy()) return "it is hidden";
    const auto* rt = go.GetComponent<RectTransform>();
    if (!rt) return "it has no RectTransform";
    const ScreenRect r = rt->GetScreenRect();
    centre = r.center();
    const Vec2 screen = ScreenSize();
    if (r.empty()) return "its rect is empty";
    // The far edges are exclusive: on a screen 1280 wide, x = 1279.5 passes and x = 1280 does not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return "it is off screen";
    GameObject* target = UiSystem::Get().PressTargetAt(centre);
    if (!target) return "nothing there takes taps (no raycast target on it)";
    // The press may land on the object, on one of its children or bubble up to a parent of it.
    if (&target->transform() == &go.transform() || target->transform().IsChildOf(go.transform()) ||
        go.transform().IsChildOf(target->transform()))
        return {};
    return "it is covered by " + target->path();
}

GameObject* Resolve(std::string_view path, const char* verb) {
    GameObject* go = FindIncludingHidden(path);
    if (!go) Log::Warn("ui::{}: no object at \"{}\"", verb, path);
    return go;
}

bool Check(const GameObject& go, const char* verb, Vec2& centre) {
    const std::string why = Blocked(go, centre);
    if (why.empty()) return true;
    Log::Warn("ui::{}: cannot reach \"{}\": {}", verb, go.path(), why);
    return false;
}

void Queue(int id, PointerPhase phase, Vec2 at) { Input::InjectPointer(PointerInput{id, phase, at}); }

}  // namespace

std::string WhyUnreachable(const GameObject& go, Vec2& centre) { return Blocked(go, centre); }

GameObject* FindIncludingHidden(std::string_view path) {
    if (GameObject* go = GameObject::Find(path)) return go;
    const bool rooted = !path.empty() && path.front() == '/';
    const auto parts = Split(path);
    // Without this an empty path would match the first root, since Matches has no name to compare.
    if (parts.empty()) return nullptr;
    for (GameObject* root : detail::LoadedRoots())
        if (GameObject* hit = Search(root->transform(), parts, rooted)) return hit;
    return nullptr;
}

bool TapObject(const GameObject& go, int pointerId) {
    Vec2 centre;
    if (!Check(go, "TapObject", centre)) return false;
    Queue(pointerId, PointerPhase::Down, centre);
    Queue(pointerId, PointerPhase::Up, centre);
    return true;
}

bool TapObject(std::string_view path, int pointerId) {
    GameObject* go = Resolve(path, "TapObject");
    return go && TapObject(*go, pointerId);
}

bool DragObject(std::string_view path, Vec2 delta, int steps, int pointerId) {
    GameObject* go = Resolve(path, "DragObject");
    Vec2 centre;
    if (!go || !Check(*go, "DragObject", centre)) return false;
    // Zero or negative steps still give one Move to the full delta before the release.
    steps = std::max(1, steps);
    Queue(pointerId, PointerPhase::Down, centre);
    // Each point is measured from the centre, so rounding does not add up: a delta of 100 in 4
    // steps gives offsets 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i) Queue(pointerId, PointerPhase::Move, centre + delta * (float(i) / steps));
    Queue(pointerId, PointerPhase::Up, centre + delta);
    return true;
}

bool DragSlider(std::string_view path, float normalized, int pointerId) {
    GameObject* go = Resolve(path, "DragSlider");
    Vec2 centre;
    if (!go || !Check(*go, "DragSlider", centre)) return false;
    auto* slider = go->GetComponent<Slider>();
    if (!slider) {
        Log::Warn("ui::DragSlider: \"{}\" has no Slider", go->path());
        return false;
    }
    const ScreenRect r = go->GetComponent<RectTransform>()->GetScreenRect();
    // Maps a slider value to a window point, with y growing downwards. On a rect from x = 100 to
    // 300, 0.25 lies at 150 for LeftToRight and at 250 for RightToLeft.
    auto at = [&](float t) {
        t = Mathf::Clamp01(t);
        switch (slider->direction) {
            case SliderDirection::LeftToRight: return Vec2(r.min.x + t * r.width(), centre.y);
            case SliderDirection::RightToLeft: return Vec2(r.max.x - t * r.width(), centre.y);
            case SliderDirection::BottomToTop: return Vec2(centre.x, r.max.y - t * r.height());
            case SliderDirection::TopToBottom: return Vec2(centre.x, r.min.y + t * r.height());
        }
        return centre;
    };
    const float from = slider->normalizedValue();
    // The press must land inside the rect, whose far edge is exclusive; the moves then carry
    // the value to exact positions (a drag keeps going outside the widget).
    const Vec2 press = glm::clamp(at(from), r.min, r.max - Vec2(0.5f));
    Queue(pointerId, PointerPhase::Down, press);
    constexpr int kSteps = 4;
    // Going from 0.2 to 1.0 visits 0.4, 0.6, 0.8 and 1.0; `at` clamps a target outside 0..1 to the
    // slider's end.
    for (int i = 1; i <= kSteps; ++i) Queue(pointerId, PointerPhase::Move, at(from + (normalized - from) * i / kSteps));
    Queue(pointerId, PointerPhase::Up, at(normalized));
    return true;
}

}  // namespace eng::ui
