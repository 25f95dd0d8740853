/*
 * Builds the wheel and reward clips from sines alone. Each function sizes a float buffer at the
 * engine's default rate, mixes decaying sines into it by addition and moves it into an AudioClip.
 * The two melodies go through Note, which drops whatever would run past the buffer's end, so start
 * plus length has to fit.
 */
#include "content/sounds/RewardSounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::RewardSounds {
namespace {

constexpr float kTwoPi = 6.2831853f;
const int kRate = eng::AudioClip::kDefaultFrequency;

/// Adds a decaying sine note at `start` seconds into `s`.
void Note(std::vector<float>& s, float start, float hz, float seconds, float gain) {
    const size_t first = static_cast<size_t>(start * static_cast<float>(kRate));
    const size_t count = static_cast<size_t>(seconds * static_cast<float>(kRate));
    for (size_t i = 0; i < count && first + i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        // A rise over 1/300 s avoids a click at the start, and a fade over the last 1/40 s brings
        // the note to zero where it stops.
        const float env = std::min(1.0f, t * 300.0f) * std::exp(-t * 4.0f) * std::min(1.0f, (seconds - t) * 40.0f);
        s[first + i] += gain * env * (std::sin(kTwoPi * hz * t) + 0.25f * std::sin(kTwoPi * 2.0f * hz * t));
    }
}

}  // namespace

eng::AudioClipRef WheelRatchet(std::string name, float clicksPerSecond) {
    // One second holds a whole number of clicks, so the loop has no seam.
    const int clicks = std::max(1, static_cast<int>(std::lround(clicksPerSecond)));
    std::vector<float> s(static_cast<size_t>(kRate));
    // Rounding down keeps the clicks inside the buffer; the minimum of one click keeps this from
    // dividing by zero.
    const size_t every = s.size() / static_cast<size_t>(clicks);
    for (int c = 0; c < clicks; ++c) {
        const size_t at = static_cast<size_t>(c) * every;
        for (size_t i = 0; i < 600 && at + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kRate);
            s[at + i] += 0.5f * std::exp(-t * 900.0f) * std::sin(kTwoPi * 2400.0f * t);
        }
    }
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

eng::AudioClipRef Fanfare(std::string name) {
    std::vector<float> s(static_cast<size_t>(1.4f * static_cast<float>(kRate)));
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) Note(s, 0.11f * static_cast<float>(i), notes[i], 0.35f, 0.3f);
    // The chord enters at 0.45 s, under the fourth note (0.33 to 0.68 s), and ends at 1.4 s with
    // the buffer, so its fade completes.
    for (float hz : {523.25f, 659.25f, 783.99f}) Note(s, 0.45f, hz, 0.95f, 0.2f);
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

eng::AudioClipRef ClaimBell(std::string name) {
    std::vector<float> s(static_cast<size_t>(0.8f * static_cast<float>(kRate)));
    Note(s, 0.0f, 1318.5f, 0.4f, 0.35f);
    Note(s, 0.12f, 1975.5f, 0.68f, 0.3f);
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

}  // namespace content::RewardSounds
