// Base of everything a canvas draws (images, texts): a colour, whether it takes taps, and the
// quads it turns into for one frame. The UiSystem walks the canvases and asks each for quads.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace eng {

/// One drawable of this frame: the graphic, its rectangle in pixels and the layout it came from.
struct UiElement;

class Graphic : public Behaviour {
public:
    Color color = Color::White();   ///< multiplies the sprite or glyphs; default white
    bool raycastTarget = true;      ///< takes taps (and blocks them for what lies underneath); default true

    /// The colour drawn: `color` times the tint of a button or slider using this graphic.
    Color drawColor() const {
        return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
    }
    /// Set by the Selectable that uses this graphic as its target (pressed, disabled looks).
    void SetTint(const Color& c) { tint_ = c; }
    const Color& tint() const { return tint_; }

    /// Appends this frame's quads for the graphic laid out at `element`.
    virtual void Populate(const UiElement& element, std::vector<Quad2D>& out) const = 0;

private:
    Color tint_ = Color::White();
};

struct UiElement {
    Graphic* graphic = nullptr;
    ScreenRect rect;                 ///< window pixels, y down
    ScreenRect clip;                 ///< where it may draw and be hit; the screen unless masked
    float pixelsPerUnit = 1.0f;      ///< canvas units to pixels (canvas scale times transform scale)
    bool clipped = false;            ///< true when `clip` is a mask smaller than the screen
};

}  // namespace eng
