#include "content/splash/LoadingBarHold.h"

#include "engine/ui/Slider.h"

#include <algorithm>

namespace content {

namespace {
// The filler adds at most a ninth of the bar in one frame, so waiting here comes before the end.
constexpr float kWaitShare = 0.85f;
}  // namespace

void LoadingBarHold::LateUpdate() {
    eng::Slider* b = bar.get();
    CityNavMeshWarmup* w = work.get();
    if (!b || !w || w->done()) return;
    if (b->value() >= b->minValue() + (b->maxValue() - b->minValue()) * kWaitShare) w->FinishNow();
}

}  // namespace content
