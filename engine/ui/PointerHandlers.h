// Opt-in interfaces for behaviours that take pointer input on a canvas. The UiSystem sends
// OnPointerDown/Up/Click (Behaviour's own calls) to the first object, from the widget under
// the pointer up through its parents, that has a Selectable or one of these; drags go to the
// first object up the chain with an IDragHandler.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {

/// Marks a behaviour whose object takes taps that land on its child images (a card, a panel
/// that closes when tapped). Behaviours on the tapped image itself need no marker.
class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
};

/// Drags: a steering wheel, a slider, a look pad. Positions are window pixels, y down.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The pointer moved past the drag threshold (or at once for handlers that ask for it).
    virtual void OnBeginDrag(const PointerEvent& e) {}
    /// Every move while dragging.
    virtual void OnDrag(const PointerEvent& e) = 0;
    /// The pointer was released or cancelled.
    virtual void OnEndDrag(const PointerEvent& e) {}
    /// True to start dragging on the first move, with no threshold (sliders, wheels).
    virtual bool dragsImmediately() const { return false; }
};

}  // namespace eng
