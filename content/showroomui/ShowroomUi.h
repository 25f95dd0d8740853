// The showroom's widget panel: a button that counts taps, a slider driving a radial dial and a
// bar gauge, and a knob to drag around, so every kind of widget can be eyeballed and poked.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace eng

namespace content {

/// Keeps the panel's readouts in step with its widgets.
class ShowroomUi final : public eng::Behaviour {
public:
    int taps = 0;                         ///< clicks of the tap button
    eng::Ref<eng::Text> tapLabel;         ///< shows the tap count
    eng::Ref<eng::Text> sliderLabel;      ///< shows the slider value
    eng::Ref<eng::Image> dial;            ///< radial fill at the slider's share of its range
    eng::Ref<eng::Image> gauge;           ///< horizontal fill, same share

    /// The tap button's click.
    void OnTap();
    /// The slider's change listener.
    void OnSliderChanged(float value, float min, float max);
};

/// A knob that follows the finger dragging it (canvas units, so it tracks at any screen size).
class ShowroomDragKnob final : public eng::Behaviour, public eng::IDragHandler {
public:
    int drags = 0;  ///< drags finished

    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override { ++drags; }

private:
    eng::Vec2 last_{0, 0};
    bool hasLast_ = false;
};

/// Builds the panel on a canvas (sort order 10) under `uiRoot`: "ShowroomCanvas/Panel" with
/// "TapButton", "Slider", "Dial", "Gauge" and "Knob". Returns the panel's ShowroomUi.
ShowroomUi& BuildShowroomUi(eng::Transform& uiRoot);

}  // namespace content
