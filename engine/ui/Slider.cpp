/*
 * Holds one number inside a range and shows it by moving anchors. Writes from code, a range change
 * or a pointer all end in Set, which clamps, redraws and then tells listeners. A pointer position
 * becomes a 0..1 fraction of the rect on its way there, and UpdateVisuals turns the stored value
 * back into a fraction to place the optional fill and handle.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"

#include <cmath>

namespace eng {

float Slider::Clamp(float v) const {
    // NaN equals nothing, so without this Set would see a change on every call.
    if (!std::isfinite(v)) v = min_;
    v = Mathf::Clamp(v, min_, max_);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    // Also stops a listener that sets the same value again from looping.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// A minimum above the maximum drags the maximum along: 0..1 with SetMinValue(5) becomes 5..5.
void Slider::SetMinValue(float v) { SetRange(v, std::max(v, max_)); }
void Slider::SetMaxValue(float v) { SetRange(std::min(v, min_), v); }

void Slider::SetRange(float min, float max) {
    ENG_CHECK(min <= max, "Slider::SetRange: min must not exceed max; swap the arguments");
    if (min > max) std::swap(min, max);
    min_ = min;
    max_ = max;
    Set(value_, true);
    // Set returns early when the value survives the new range, yet its fraction moves: 1 is full
    // in 0..1 but half in 0..2.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    if (!IsInteractable()) return;
    BeginPress();
    SetFromPointer(e.position);
}

// Not gated on IsInteractable, so a slider switched off mid-press still ends its press.
void Slider::OnPointerUp(const PointerEvent&) { EndPress(); }

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 p) {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const ScreenRect r = rt->GetScreenRect();
    float t = 0;
    switch (direction) {
        // With x from 100 to 700, a pointer at 250 gives 0.25. SetNormalizedValue cuts off
        // anything past the ends.
        case SliderDirection::LeftToRight: t = r.width() > 0 ? (p.x - r.min.x) / r.width() : 0; break;
        case SliderDirection::RightToLeft: t = r.width() > 0 ? (r.max.x - p.x) / r.width() : 0; break;
        case SliderDirection::BottomToTop: t = r.height() > 0 ? (r.max.y - p.y) / r.height() : 0; break;
        case SliderDirection::TopToBottom: t = r.height() > 0 ? (p.y - r.min.y) / r.height() : 0; break;
    }
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Anchors are y up, so "top to bottom" grows down from 1.
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        float& a = horizontal ? lo.x : lo.y;
        float& b = horizontal ? hi.x : hi.y;
        // At t = 0.25 a reversed fill spans 0.75..1 and a forward one 0..0.25.
        if (reversed) a = 1.0f - t;
        else b = t;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed ? 1.0f - t : t;
        if (horizontal) {
            // Equal anchors along the axis pin the handle to a point, so sizeDelta alone gives its
            // length.
            handle->anchorMin = {at, 0};
            handle->anchorMax = {at, 1};
        } else {
            handle->anchorMin = {0, at};
            handle->anchorMax = {1, at};
        }
    }
}

Slider& CreateSlider(std::string name, Transform& parent, Vec2 size, float min, float max, float value) {
    Image& back = CreateImage(std::move(name), parent, Color(0.1f, 0.1f, 0.12f, 0.85f));
    back.sprite = Sprites::RoundedRect(size.y * 0.5f);
    back.type = ImageType::Sliced;
    back.GetComponent<RectTransform>()->sizeDelta = size;
    Image& fill = CreateImage("Fill", back.transform(), Color(0.25f, 0.8f, 0.35f, 1.0f));
    fill.sprite = back.sprite;
    fill.type = ImageType::Sliced;
    fill.raycastTarget = false;
    RectTransform& fillRt = *fill.GetComponent<RectTransform>();
    fillRt.StretchToParent();
    Image& handle = CreateImage("Handle", back.transform(), Color::White());
    handle.sprite = Sprites::Circle();
    handle.raycastTarget = false;
    RectTransform& handleRt = *handle.GetComponent<RectTransform>();
    handleRt.sizeDelta = {size.y * 1.4f, size.y * 0.4f};  // spans the bar's height plus 0.4: a square 1.4x as tall

    Slider& s = back.gameObject().AddComponent<Slider>();
    s.targetGraphic = &handle;
    s.fillRect = &fillRt;
    s.handleRect = &handleRt;
    // The references are set by now, so this places both parts. The range must precede the value:
    // 50 would be clamped to 1 in the default 0..1.
    s.SetRange(min, max);
    s.SetValueWithoutNotify(value);
    return s;
}

}  // namespace eng
