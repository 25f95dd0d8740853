// Anchor layout: the child's rect comes from the parent's rect alone, so a walk from the canvas
// down computes every widget in one pass and GetScreenRect() is the same walk for one chain.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace eng {

ScreenRect UiLayout::ToScreen() const {
    const Vec2 a = offset + scale * min;
    const Vec2 b = offset + scale * max;
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    return ScreenRect{{left, screenHeight - top}, {right, screenHeight - bottom}};
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::PinTo(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

UiLayout RectTransform::ChildLayout(const UiLayout& parent, const RectTransform* rt, Vec2 localScale) {
    if (!rt) return parent;
    const Vec2 span = parent.max - parent.min;
    const Vec2 lo = parent.min + rt->anchorMin * span;
    const Vec2 hi = parent.min + rt->anchorMax * span;
    const Vec2 size = (hi - lo) + rt->sizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * rt->pivot + rt->anchoredPosition;
    UiLayout out = parent;
    out.min = pivotAt - size * rt->pivot;
    out.max = out.min + size;
    // A scaled widget (a panel popping in) grows about its pivot; children scale with it.
    if (localScale != Vec2(1, 1)) {
        out.offset = parent.offset + parent.scale * (pivotAt - localScale * pivotAt);
        out.scale = parent.scale * localScale;
    }
    return out;
}

UiLayout RectTransform::ComputeLayout() const {
    // The chain from the outermost canvas (or the root) down to this object.
    std::vector<const Transform*> chain;
    const Canvas* rootCanvas = nullptr;
    size_t rootIndex = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        chain.push_back(t);
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            rootCanvas = c;
            rootIndex = chain.size() - 1;
        }
    }
    // Without a canvas every object of the chain, the root included, lays out against the screen.
    if (!rootCanvas) rootIndex = chain.size();
    UiLayout layout = rootCanvas ? rootCanvas->RootLayout() : Canvas::DefaultRootLayout();
    // The canvas object itself is the screen; everything below it lays out inside.
    for (size_t i = rootIndex; i-- > 0;) {
        const Transform* t = chain[i];
        const Vec3 s = t->localScale();
        layout = ChildLayout(layout, t->gameObject().GetComponent<RectTransform>(), Vec2(s.x, s.y));
    }
    return layout;
}

ScreenRect RectTransform::GetScreenRect() const { return ComputeLayout().ToScreen(); }

RectTransform& CreateUiObject(std::string name, Transform& parent) {
    GameObject& go = GameObject::Create(std::move(name), parent);
    return go.AddComponent<RectTransform>();
}

}  // namespace eng
