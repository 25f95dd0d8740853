// The demo network's knobs, read from eng::Settings at each use so `--set` and settings.ini
// take effect at once: `ironshift --set ads.demo.fillRate=0` shows the game with ads never filling.
#pragma once

#include <cstdint>

namespace ads {

struct DemoAdSettings {
    float fillRate = 1.0f;       ///< ads.demo.fillRate: chance 0..1 that a load fills (default 1)
    float loadDelay = 1.0f;      ///< ads.demo.loadDelay: real seconds a load takes (default 1)
    float videoSeconds = 10.0f;  ///< ads.demo.videoSeconds: length of a rewarded video (default 10)
    float closeDelay = 3.0f;     ///< ads.demo.closeDelay: seconds before an interstitial can be closed (default 3)
    float frequencyCap = 45.0f;  ///< ads.demo.frequencyCap: real seconds from one full-screen ad to the next
                                 ///< interstitial or app-open ad; 0 turns the cap off (default 45)
    bool requireNetwork = true;  ///< ads.demo.requireNetwork: no fills while offline (default true)
    bool autoClose = false;      ///< ads.demo.autoClose: close each ad as soon as it may be (bots; default false)
    uint32_t seed = 7;           ///< ads.demo.seed: seed of the fill draws (default 7)

    /// The current values; out-of-range numbers are clamped and non-numbers (nan, inf) replaced
    /// by the default, each with a warning.
    static DemoAdSettings Read();
};

}  // namespace ads
