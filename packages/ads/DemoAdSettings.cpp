// Reading the demo network's settings, with the defaults of DemoAdSettings.
#include "packages/ads/DemoAdSettings.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <algorithm>

namespace ads {

namespace {
float Clamped(const char* key, float value, float lo, float hi) {
    const float c = std::clamp(value, lo, hi);
    if (c != value) eng::Log::Warn("ads: setting {}={} is out of range {}..{}; using {}", key, value, lo, hi, c);
    return c;
}
}  // namespace

DemoAdSettings DemoAdSettings::Read() {
    const DemoAdSettings d;
    DemoAdSettings s;
    s.fillRate = Clamped("ads.demo.fillRate", eng::Settings::GetFloat("ads.demo.fillRate", d.fillRate), 0.0f, 1.0f);
    s.loadDelay = Clamped("ads.demo.loadDelay", eng::Settings::GetFloat("ads.demo.loadDelay", d.loadDelay), 0.0f, 600.0f);
    s.videoSeconds = Clamped("ads.demo.videoSeconds", eng::Settings::GetFloat("ads.demo.videoSeconds", d.videoSeconds), 0.1f, 600.0f);
    s.closeDelay = Clamped("ads.demo.closeDelay", eng::Settings::GetFloat("ads.demo.closeDelay", d.closeDelay), 0.0f, 600.0f);
    s.requireNetwork = eng::Settings::GetBool("ads.demo.requireNetwork", d.requireNetwork);
    s.autoClose = eng::Settings::GetBool("ads.demo.autoClose", d.autoClose);
    s.seed = static_cast<uint32_t>(eng::Settings::GetInt("ads.demo.seed", static_cast<int>(d.seed)));
    return s;
}

}  // namespace ads
