/*
 * Computes the gun, mini gun and upgrade clips sample by sample in float buffers and hands them to
 * AudioClip. Both gun sounds mix in Crack, which draws its noise from the caller's generator;
 * fixed seeds make them come out the same on each run. PowerUp uses no noise and computes its tune
 * directly.
 */
#include "content/sounds/WeaponSounds.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace content::WeaponSounds {
namespace {

constexpr float kTau = 6.2831853f;

float Rate() { return static_cast<float>(eng::AudioClip::kDefaultFrequency); }

/// Adds one crack starting at sample `at`: decaying noise over a falling thump.
void Crack(std::vector<float>& s, size_t at, float seconds, float gain, std::mt19937& rng) {
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    const size_t n = static_cast<size_t>(seconds * Rate());
    float low = 0;
    for (size_t i = 0; i < n && at + i < s.size(); ++i) {
        const float t = static_cast<float>(i) / Rate();
        const float env = std::exp(-t * 38.0f);
        low += (noise(rng) - low) * 0.25f;  // darker noise
        // The phase (90 - 40t)t means a pitch of 90 - 80t Hz, so a 0.22 s shot falls from 90 to
        // about 72 Hz.
        const float thump = std::sin(kTau * (90.0f - 40.0f * t) * t) * std::exp(-t * 20.0f);
        s[at + i] += (low * 0.8f + thump * 0.6f) * env * gain;
    }
}

}  // namespace

eng::AudioClipRef Gunshot(std::string name) {
    std::mt19937 rng(71);
    std::vector<float> s(static_cast<size_t>(0.22f * Rate()), 0.0f);
    Crack(s, 0, 0.22f, 0.8f, rng);
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

eng::AudioClipRef MiniGunLoop(std::string name) {
    std::mt19937 rng(72);
    std::vector<float> s(static_cast<size_t>(Rate()), 0.0f);
    const size_t step = s.size() / 20;
    // Cracks start 0.05 s apart and last 0.045 s, so none runs into the next or past the loop
    // point. Sharing one rng gives them different noise.
    for (size_t k = 0; k < 20; ++k) Crack(s, k * step, 0.045f, 0.55f, rng);
    // A motor whine under the rattle, a whole number of cycles so the loop joins cleanly.
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.08f * std::sin(kTau * 220.0f * static_cast<float>(i) / Rate());
    // The sum stays within 0.55 * 1.4 + 0.08 = 0.85, so the clamp comes into play only if the
    // gains are raised.
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

eng::AudioClipRef PowerUp(std::string name) {
    const float notes[] = {523.0f, 659.0f, 784.0f, 1047.0f};
    const float each = 0.09f;
    std::vector<float> s(static_cast<size_t>(each * 4.6f * Rate()), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / Rate();
        // At t = 0.2 s this picks note 2, 0.02 s into it. The buffer is 4.6 steps long, so the cap
        // at 3 lets the last note ring for 1.6 steps instead of reading past the array.
        const size_t k = std::min<size_t>(3, static_cast<size_t>(t / each));
        const float local = t - static_cast<float>(k) * each;
        const float env = std::min(1.0f, local * 300.0f) * std::exp(-local * (k == 3 ? 5.0f : 14.0f));
        s[i] = 0.4f * env * (std::sin(kTau * notes[k] * t) > 0 ? 1.0f : -1.0f) * 0.5f + 0.3f * env * std::sin(kTau * notes[k] * t);
    }
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

}  // namespace content::WeaponSounds
