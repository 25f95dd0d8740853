// A value in a range shown as a bar: health, loading, progress, volume. The value is always
// kept inside [minValue, maxValue] (a bar set past its end just reads full), and listeners
// hear only real changes. Pressing or dragging along it sets the value when interactable.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Cloneable<Slider, Selectable>, public IDragHandler {
public:
    UiEvent<float> onValueChanged;                     ///< the new value, after every real change
    Ref<RectTransform> fillRect;                       ///< stretched from the start to the value; optional
    Ref<RectTransform> handleRect;                     ///< placed at the value; optional
    SliderDirection direction = SliderDirection::LeftToRight;  ///< default left to right

    float value() const { return value_; }
    /// Sets the value (clamped, rounded when wholeNumbers) and notifies when it changed.
    void SetValue(float v) { Set(v, true); }
    /// Same without notifying listeners (restoring a saved setting).
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    /// Changing the range re-clamps the value, notifying when that moves it. Default 0..1.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetRange(float min, float max);
    /// Only integers, rounded to the nearest. Default off.
    void SetWholeNumbers(bool whole);
    /// The value as 0..1 of the range; setting it goes through SetValue.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool dragsImmediately() const override { return true; }

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void SetFromPointer(Vec2 position);
    void UpdateVisuals();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
};

/// A new horizontal slider under `parent`: a rounded background, a fill and a round handle.
Slider& CreateSlider(std::string name, Transform& parent, Vec2 size = {600, 40}, float min = 0, float max = 1,
                     float value = 0);

}  // namespace eng
