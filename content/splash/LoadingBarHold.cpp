#include "content/splash/LoadingBarHold.h"

#include "engine/ui/Slider.h"

#include <algorithm>

namespace content {

namespace {
// The hold looks after the filler in the same frame, so even a frame that fills the bar to its end
// waits here before the menu (which loads in the next frame) opens.
constexpr float kWaitShare = 0.85f;
}  // namespace

void LoadingBarHold::LateUpdate() {
    eng::Slider* b = bar.get();
    CityNavMeshWarmup* w = work.get();
    if (!b || !w || w->done()) return;
    if (b->value() >= b->minValue() + (b->maxValue() - b->minValue()) * kWaitShare) w->FinishNow();
}

}  // namespace content
