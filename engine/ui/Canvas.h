// The root of a UI tree: scales a 1920x1080 reference layout to the window, so panels keep
// their proportions at any aspect ratio, and orders itself against the other canvases.
// Showing or hiding the canvas object shows or hides everything on it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas final : public Cloneable<Canvas, Behaviour> {
public:
    int sortOrder = 0;                             ///< higher draws on top and gets taps first; default 0
    Vec2 referenceResolution{1920.0f, 1080.0f};   ///< the screen the layout was authored for
    float matchWidthOrHeight = 0.5f;               ///< 0 scales by width, 1 by height, between blends (log space); default 0.5

    /// Reference units to pixels for the current screen.
    float ScaleFactor() const;
    /// The canvas's own layout: the whole screen, in reference units.
    UiLayout RootLayout() const;
    /// The layout of a canvas with default settings (used by rects outside any canvas).
    static UiLayout DefaultRootLayout();
    /// True when no canvas sits above this one (nested canvases draw with their parent).
    bool isRootCanvas() const;
    /// Creation order; breaks ties between canvases of equal sortOrder (later on top).
    uint64_t sequence() const { return sequence_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t sequence_ = 0;
};

/// A new root object with a Canvas and a full-screen RectTransform, in the active scene.
Canvas& CreateCanvas(std::string name, int sortOrder = 0);
/// Same, under `parent` (a canvas kept with the objects it serves).
Canvas& CreateCanvas(std::string name, Transform& parent, int sortOrder = 0);

}  // namespace eng
