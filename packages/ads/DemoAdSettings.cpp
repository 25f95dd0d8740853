// Reading the demo network's settings, with the defaults of DemoAdSettings.
#include "packages/ads/DemoAdSettings.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <algorithm>
#include <cmath>

namespace ads {

namespace {
float Clamped(const char* key, float fallback, float lo, float hi) {
    const float value = eng::Settings::GetFloat(key, fallback);
    if (!std::isfinite(value)) {
        // A countdown of nan never ends: the ad could not be closed and the game under it would stay paused.
        eng::Log::Warn("ads: setting {}={} is not a number of seconds; using {}", key, value, fallback);
        return fallback;
    }
    const float c = std::clamp(value, lo, hi);
    if (c != value) eng::Log::Warn("ads: setting {}={} is out of range {}..{}; using {}", key, value, lo, hi, c);
    return c;
}
}  // namespace

DemoAdSettings DemoAdSettings::Read() {
    const DemoAdSettings d;
    DemoAdSettings s;
    s.fillRate = Clamped("ads.demo.fillRate", d.fillRate, 0.0f, 1.0f);
    s.loadDelay = Clamped("ads.demo.loadDelay", d.loadDelay, 0.0f, 600.0f);
    s.videoSeconds = Clamped("ads.demo.videoSeconds", d.videoSeconds, 0.1f, 600.0f);
    s.closeDelay = Clamped("ads.demo.closeDelay", d.closeDelay, 0.0f, 600.0f);
    s.frequencyCap = Clamped("ads.demo.frequencyCap", d.frequencyCap, 0.0f, 3600.0f);
    s.requireNetwork = eng::Settings::GetBool("ads.demo.requireNetwork", d.requireNetwork);
    s.autoClose = eng::Settings::GetBool("ads.demo.autoClose", d.autoClose);
    s.seed = static_cast<uint32_t>(eng::Settings::GetInt("ads.demo.seed", static_cast<int>(d.seed)));
    return s;
}

}  // namespace ads
