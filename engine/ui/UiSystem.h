// The canvases' frame: in step 1 it turns this frame's pointer events into widget presses,
// clicks and drags (at any time scale); in step 9 it submits every visible widget as quads,
// canvases by sort order, widgets in hierarchy order (later siblings on top). Layout and hit
// testing need no renderer, so headless runs tap widgets exactly as a player would.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

#include <map>
#include <vector>

namespace eng {

class Canvas;
class Selectable;

class UiSystem final : public EngineSystem {
public:
    /// After input (-1000) so this frame's pointers are known; before the renderer in step 9,
    /// so the quads are queued when it draws.
    static constexpr int kOrder = -900;

    /// What one pointer (mouse or finger) is doing on the UI.
    struct PointerState {
        Ref<GameObject> pressed;   ///< got OnPointerDown; gets OnPointerUp, and the click if released over it
        Ref<GameObject> dragged;   ///< has an IDragHandler; gets the drag calls
        Vec2 pressPosition{0, 0};
        Vec2 position{0, 0};
        Vec2 delta{0, 0};          ///< movement of the last event
        bool dragging = false;
        bool eligibleForClick = true;
    };

    /// The running engine's UI system (and its input system), installed on first use.
    static UiSystem& Get();
    /// Same, or nullptr when no engine exists or no UI was ever made.
    static UiSystem* TryGet();

    ~UiSystem() override;
    void BeginFrame() override;
    void Render() override;

    /// Handles one pointer event now (BeginFrame feeds it every event of Input::pointerEvents()).
    void Dispatch(const PointerInput& p);

    /// The topmost raycast-target graphic under `position` (window pixels), or nullptr.
    Graphic* Raycast(Vec2 position) const;
    /// True when a raycast-target widget lies under `position`: a tap there belongs to the UI.
    bool IsPointerOverUi(Vec2 position) const { return Raycast(position) != nullptr; }
    /// Same for any pointer held down now, or else the mouse position.
    bool IsPointerOverUi() const;
    /// The object a press at `position` goes to: the hit widget or the first parent with a
    /// Selectable or pointer handler. nullptr over no widget.
    GameObject* PressTargetAt(Vec2 position) const;

    /// Every visible widget of every active canvas, bottom first.
    void BuildDrawList(std::vector<UiElement>& out) const;
    /// The quads Render submits, in order (tests read them headless).
    void CollectQuads(std::vector<Quad2D>& out) const;

    /// The pointer with this id while it is down on the UI, else nullptr.
    const PointerState* Pointer(int id) const;
    int pressedPointerCount() const { return static_cast<int>(pointers_.size()); }
    float dragThreshold = 10.0f;  ///< pixels a pointer must move before a drag starts; default 10

    // --- Registration by Canvas and Selectable (OnEnable / OnDisable). ---
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    void AddSelectable(Selectable& s);
    void RemoveSelectable(Selectable& s);

private:
    void PointerDown(const PointerInput& p);
    void PointerMove(const PointerInput& p);
    void PointerUp(const PointerInput& p, bool cancelled);
    void RefreshTints() const;
    std::vector<Canvas*> SortedCanvases() const;

    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::map<int, PointerState> pointers_;
    mutable std::vector<UiElement> scratch_;
    std::vector<Quad2D> quads_;
};

}  // namespace eng
