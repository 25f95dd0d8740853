#include "packages/vehicle/HandlingPreset.h"

#include "engine/core/Check.h"
#include "engine/core/Math.h"

namespace vehicle {
namespace {

// Tuned on a 4.2 m car with 0.36 m wheels: 0 is the all-rounder, 4 an easy arcade car that turns
// sharply and forgives, 5 a heavy slow vehicle.
constexpr HandlingPreset kPresets[kHandlingPresetCount] = {
    {"Balanced", 1400.0f, 3200.0f, 1400.0f, 190.0f, 1.6f, 32.0f, 9.0f, 0.55f, 1.2f},
    {"Grip", 1250.0f, 3400.0f, 1700.0f, 200.0f, 2.2f, 30.0f, 8.0f, 0.6f, 2.0f},
    {"Drift", 1300.0f, 3800.0f, 1300.0f, 185.0f, 1.05f, 40.0f, 14.0f, 0.5f, 0.6f},
    {"Muscle", 1650.0f, 5200.0f, 1500.0f, 230.0f, 1.4f, 28.0f, 7.0f, 0.7f, 1.0f},
    {"Arcade", 1500.0f, 4200.0f, 1800.0f, 210.0f, 2.0f, 38.0f, 12.0f, 0.65f, 2.5f},
    {"Heavy", 4200.0f, 9000.0f, 3500.0f, 120.0f, 1.8f, 30.0f, 10.0f, 0.75f, 1.5f},
};

}  // namespace

const HandlingPreset& GetHandlingPreset(int index) {
    ENG_CHECK_OR_RETURN_V(index >= 0 && index < kHandlingPresetCount, kPresets[0],
                          "GetHandlingPreset({}): presets are numbered 0..5", index);
    return kPresets[index];
}

float TorqueShare(float torqueAtShift, float t) {
    // Rises from torqueAtShift to the peak at 60% of the band, then eases off to 85% at the top.
    t = eng::Mathf::Clamp01(t);
    constexpr float kPeak = 0.6f;
    if (t < kPeak) return eng::Mathf::Lerp(torqueAtShift, 1.0f, t / kPeak);
    return eng::Mathf::Lerp(1.0f, 0.85f, (t - kPeak) / (1.0f - kPeak));
}

}  // namespace vehicle
