/*
 * Builds a panel of widgets in code and keeps its readouts current. The builder creates each
 * widget, hands the labels and fills to the ShowroomUi on the panel, and adds listeners that call
 * back into it. A tap raises the count and rewrites its label; a slider change becomes a share of
 * the range that sets both fills. The knob stands apart: its own component moves it straight from
 * the pointer's motion.
 */
#include "content/showroomui/ShowroomUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <string>

namespace content {

using namespace eng;

void ShowroomUi::OnTap() {
    ++taps;
    if (Text* t = tapLabel.get()) t->text = "Taps: " + std::to_string(taps);
}

void ShowroomUi::OnSliderChanged(float value, float min, float max) {
    // Maps the value into 0..1, so 25 in a range of 0 to 100 gives 0.25. An empty or reversed
    // range gives 0 instead of dividing by zero.
    const float share = max > min ? (value - min) / (max - min) : 0.0f;
    if (Image* d = dial.get()) d->SetFillAmount(share);
    if (Image* g = gauge.get()) g->SetFillAmount(share);
    // The text shows the value itself, not the share; the two agree because the panel's slider
    // runs from 0 to 100.
    if (Text* t = sliderLabel.get()) t->text = "Power " + std::to_string(static_cast<int>(std::lround(value))) + "%";
}

void ShowroomDragKnob::OnDrag(const PointerEvent& e) {
    const UiSystem::PointerState* p = UiSystem::Get().Pointer(e.pointerId);
    auto* rt = GetComponent<RectTransform>();
    if (!p || !rt) return;
    // Pixels to canvas units; window y runs down, layout y up.
    const UiLayout layout = rt->ComputeLayout();
    // At 2 pixels per unit a 10 pixel drag moves the knob 5 units. A scale of zero or less falls
    // back to one to one.
    const float k = layout.pixelsPerUnit() > 0 ? 1.0f / layout.pixelsPerUnit() : 1.0f;
    rt->anchoredPosition += Vec2(p->delta.x, -p->delta.y) * k;
}

namespace {

Text& Label(const char* name, Transform& parent, std::string text, float size, Vec2 at, Vec2 box) {
    Text& t = CreateText(name, parent, std::move(text), size);
    RectTransform& rt = *t.GetComponent<RectTransform>();
    // Anchored to the parent's middle, so `at` is an offset from there, with positive y upwards.
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.sizeDelta = box;
    rt.anchoredPosition = at;
    t.outlineWidth = 2;
    return t;
}

}  // namespace

ShowroomUi& BuildShowroomUi(Transform& uiRoot) {
    Canvas& canvas = CreateCanvas("ShowroomCanvas", uiRoot, 10);

    Image& panel = CreateImage("Panel", canvas.transform(), Color::White());
    panel.sprite = Sprites::Gradient(Color(0.16f, 0.2f, 0.3f, 0.92f), Color(0.06f, 0.07f, 0.1f, 0.92f));
    RectTransform& panelRt = *panel.GetComponent<RectTransform>();
    panelRt.PinTo({0, 0.5f}, {620, 860}, {40, 0});  // left edge, vertically centred
    ShowroomUi& ui = panel.gameObject().AddComponent<ShowroomUi>();

    Label("Title", panel.transform(), "Widgets", 56, {0, 360}, {560, 80});

    Button& tap = CreateButton("TapButton", panel.transform(), "Tap me", {360, 110});
    tap.GetComponent<RectTransform>()->anchoredPosition = {0, 230};
    ui.tapLabel = &Label("TapCount", panel.transform(), "Taps: 0", 36, {0, 140}, {560, 50});
    // The listeners capture this checked reference instead of a plain one, so a click that arrives
    // after the panel is gone does nothing.
    Ref<ShowroomUi> self(ui);
    tap.onClick.AddListener([self] {
        if (self) self->OnTap();
    });

    Slider& slider = CreateSlider("Slider", panel.transform(), {500, 36}, 0, 100, 0);
    slider.SetWholeNumbers(true);
    slider.GetComponent<RectTransform>()->anchoredPosition = {0, 50};
    ui.sliderLabel = &Label("SliderValue", panel.transform(), "Power 0%", 36, {0, -10}, {560, 50});
    Ref<Slider> sliderRef(slider);
    // The limits are read from the slider at each change, so a range altered later still gives the
    // right share.
    slider.onValueChanged.AddListener([self, sliderRef](float v) {
        if (self && sliderRef) self->OnSliderChanged(v, sliderRef->minValue(), sliderRef->maxValue());
    });

    Image& dialBack = CreateImage("DialBack", panel.transform(), Color(1, 1, 1, 0.15f));
    dialBack.sprite = Sprites::Circle();
    dialBack.GetComponent<RectTransform>()->PinTo({0.5f, 0.5f}, {200, 200}, {-140, -170});
    Image& dial = CreateImage("Dial", panel.transform(), Color(1.0f, 0.7f, 0.15f, 1));
    dial.sprite = Sprites::Circle();
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial360;
    // Starts empty to match the slider's initial 0 and the "Power 0%" label, since the listener
    // has not run yet.
    dial.fillAmount = 0;
    dial.raycastTarget = false;
    dial.GetComponent<RectTransform>()->PinTo({0.5f, 0.5f}, {200, 200}, {-140, -170});
    ui.dial = &dial;

    Image& gaugeBack = CreateImage("GaugeBack", panel.transform(), Color(1, 1, 1, 0.15f));
    gaugeBack.GetComponent<RectTransform>()->PinTo({0.5f, 0.5f}, {200, 40}, {140, -170});
    Image& gauge = CreateImage("Gauge", panel.transform(), Color(0.3f, 0.85f, 0.4f, 1));
    gauge.type = ImageType::Filled;
    gauge.fillAmount = 0;
    gauge.raycastTarget = false;
    gauge.GetComponent<RectTransform>()->PinTo({0.5f, 0.5f}, {200, 40}, {140, -170});
    ui.gauge = &gauge;

    Image& knob = CreateImage("Knob", panel.transform(), Color(0.9f, 0.3f, 0.35f, 1));
    knob.sprite = Sprites::RoundedRect(20);
    knob.type = ImageType::Sliced;
    knob.GetComponent<RectTransform>()->PinTo({0.5f, 0.5f}, {120, 80}, {0, -340});
    knob.gameObject().AddComponent<ShowroomDragKnob>();
    Image& arrow = CreateImage("Arrow", knob.transform(), Color::White());
    arrow.sprite = Sprites::Arrow(ArrowDirection::Right);
    // The arrow covers part of the knob; it must not take the pointer, because the drag handler
    // sits on the knob.
    arrow.raycastTarget = false;
    arrow.GetComponent<RectTransform>()->sizeDelta = {48, 48};
    return ui;
}

}  // namespace content
