#include "app/FrameCounter.h"

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {
namespace {

// Above every game canvas and the ads (1000): a diagnostic that must stay readable. It sits in
// the lower-right corner, small and half transparent: the menu's buttons and the level's stick
// reach down on the left, and the banner strip runs along the top.
constexpr int kSortOrder = 2000;
constexpr eng::Vec2 kSize{220, 40};  // reference units (1920x1080)
constexpr eng::Vec2 kMargin{-10, 10};

}  // namespace

FrameCounter& FrameCounter::Install(bool showing) {
    eng::Canvas& canvas = eng::CreateCanvas("FrameCounter", kSortOrder);
    eng::DontDestroyOnLoad(canvas.gameObject());
    FrameCounter& counter = canvas.gameObject().AddComponent<FrameCounter>();

    eng::Image& panel = eng::CreateImage("Panel", canvas.transform(), {0.0f, 0.0f, 0.0f, 0.45f});
    panel.raycastTarget = false;
    panel.GetComponent<eng::RectTransform>()->PinTo({1, 0}, kSize, kMargin);
    eng::Text& text = eng::CreateText("Label", panel.transform(), "", 24.0f, {0.85f, 0.95f, 0.85f, 1.0f});
    text.alignment = eng::TextAnchor::MiddleCenter;
    text.wrap = false;
    counter.panel = panel.gameObject();
    counter.text = text;
    counter.SetShowing(showing);
    return counter;
}

void FrameCounter::Awake() { instance = this; }

void FrameCounter::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool FrameCounter::isShowing() const { return panel && panel->activeSelf(); }

void FrameCounter::SetShowing(bool on) {
    if (panel) panel->SetActive(on);
}

const std::string& FrameCounter::label() const {
    static const std::string none;
    return text ? text->text : none;
}

void FrameCounter::Update() {
    if (eng::Input::GetKeyDown("f3")) SetShowing(!isShowing());
    const double dt = eng::Time::unscaledDeltaTime;
    seconds_ += dt;
    ++frames_;
    if (seconds_ < kWindow) return;
    // Real time, so the count stays true behind a pause or an ad that stops game time.
    if (text)
        text->text = fmt::format("{:.0f} fps  {:.1f} ms", frames_ / seconds_, 1000.0 * seconds_ / frames_);
    seconds_ = 0;
    frames_ = 0;
}

}  // namespace app
