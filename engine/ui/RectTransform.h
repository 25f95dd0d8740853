// Where a widget sits inside its parent: anchors, pivot, size and offset in canvas units, the
// layout every screen size shares. Values are y-up (anchor (0,0) is the parent's bottom-left
// corner, a positive anchoredPosition.y moves up); GetScreenRect() turns them into window
// pixels, y down, the space of taps and quads. Works headless: no renderer is involved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

#include <string>

namespace eng {

class Canvas;
class GameObject;

/// A rectangle placed in canvas units and its mapping to window pixels; the walk from a canvas
/// down to a widget carries one of these per level.
struct UiLayout {
    Vec2 min{0, 0};           ///< own rectangle, canvas units, y up
    Vec2 max{0, 0};
    Vec2 offset{0, 0};        ///< pixel (y up) = offset + scale * canvas point
    Vec2 scale{1, 1};
    float screenHeight = 0;   ///< to flip y for window pixels

    /// The rectangle in window pixels, y down.
    ScreenRect ToScreen() const;
    /// Canvas units to pixels along x (the canvas scale times any transform scale above).
    float pixelsPerUnit() const { return scale.x; }
};

class RectTransform final : public Cloneable<RectTransform, Component> {
public:
    Vec2 anchorMin{0.5f, 0.5f};        ///< normalised point of the parent for the lower-left corner; default centre
    Vec2 anchorMax{0.5f, 0.5f};        ///< same for the upper-right corner; equal to anchorMin pins a point
    Vec2 pivot{0.5f, 0.5f};            ///< normalised point of this rect that anchoredPosition places; default centre
    Vec2 sizeDelta{100.0f, 100.0f};    ///< size beyond the anchors' span, canvas units; default 100x100
    Vec2 anchoredPosition{0.0f, 0.0f}; ///< pivot offset from the anchor point, canvas units, y up

    /// Stretches to fill the parent exactly (anchors 0..1, no size delta, no offset).
    void StretchToParent();
    /// Pins both anchors (and the pivot) to one normalised point of the parent, at `size`.
    void PinTo(Vec2 anchor, Vec2 size, Vec2 position = {0, 0});

    /// The rectangle in window pixels (y down) for the current screen size. Costs a walk to the
    /// canvas; widgets not under a canvas lay out against the whole screen at the default scale.
    ScreenRect GetScreenRect() const;
    /// The layout of this rect, as the walk from its canvas computes it.
    UiLayout ComputeLayout() const;

    /// The layout of a child of `parent`: `rt` may be null (a plain object fills its parent).
    static UiLayout ChildLayout(const UiLayout& parent, const RectTransform* rt, Vec2 localScale);
};

/// A new UI object under `parent` with a RectTransform, pinned to the parent's centre.
RectTransform& CreateUiObject(std::string name, Transform& parent);

}  // namespace eng
