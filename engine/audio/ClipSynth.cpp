/*
 * Builds sounds as float samples in memory. A generator turns its length into a frame count,
 * computes one sample per frame from a wave or noise source times a gain, and passes the vector to
 * Finish, which moves it into an AudioClip. LaserZap, Footstep and Click are presets over Sweep,
 * NoiseBurst and Tone. Nothing is shared between calls: phase, filter and noise state are locals,
 * so results depend on the arguments alone.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

// With the default envelope, t = 0.03 is halfway through the decay: 1 - 0.3 * 0.5 = 0.85. A stage
// of zero length is skipped, which also avoids dividing by it.
float Envelope::Gain(float t, float length) const {
    if (t < 0.0f || t > length) return 0.0f;
    float g = sustain;
    if (attack > 0.0f && t < attack) g = t / attack;
    else if (decay > 0.0f && t < attack + decay) g = 1.0f + (sustain - 1.0f) * ((t - attack) / decay);
    const float left = length - t;
    // The release multiplies the gain instead of replacing it, so a clip too short for its attack
    // and decay still fades to zero.
    if (release > 0.0f && left < release) g *= left / release;
    return std::clamp(g, 0.0f, 1.0f);
}

namespace {

constexpr int kRate = AudioClip::kDefaultFrequency;
constexpr float kTwoPi = 2.0f * Mathf::PI;

// At least one frame, even for zero or negative seconds, so the generators can divide by the clip
// length.
int Frames(float seconds) { return std::max(1, static_cast<int>(std::lround(std::max(0.0f, seconds) * kRate))); }

// Phase in cycles (0..1) to a sample of the wave.
float WaveAt(Wave w, float phase) {
    // Callers pass running cycle counts, so only the fraction is kept; floor also wraps negatives,
    // -0.25 to 0.75.
    phase -= std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw: return 2.0f * phase - 1.0f;
        case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    }
    return 0.0f;
}

// Small and seedable so a sound never depends on the game's random stream.
struct Noise {
    uint32_t state;
    // A xorshift state of zero would stay zero forever, so seed 0 is swapped for a non-zero
    // constant.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing 32 bits by 2^31 gives 0..2, shifted to -1..1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

AudioClipRef Finish(std::string name, std::vector<float>& s) { return AudioClip::FromFloat(std::move(name), std::move(s)); }

}  // namespace

namespace ClipSynth {

AudioClipRef Tone(std::string name, float hz, float seconds, Wave wave, Envelope env, float volume) {
    const int n = Frames(seconds);
    const float len = static_cast<float>(n) / kRate;
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        s[i] = volume * env.Gain(t, len) * WaveAt(wave, hz * t);
    }
    return Finish(std::move(name), s);
}

AudioClipRef NoiseBurst(std::string name, float seconds, float brightness, Envelope env, float volume, uint32_t seed) {
    const int n = Frames(seconds);
    const float len = static_cast<float>(n) / kRate;
    const float a = std::clamp(brightness, 0.01f, 1.0f);
    Noise noise(seed);
    std::vector<float> s(n);
    float y = 0.0f;
    for (int i = 0; i < n; ++i) {
        y += a * (noise.Next() - y);
        // The low-pass keeps about a / (2 - a) of the noise's power. Dividing by sqrt(a) evens
        // that out: the level runs from about 0.71 for dull noise to 1 at a = 1.
        s[i] = volume * env.Gain(static_cast<float>(i) / kRate, len) * y / std::sqrt(a);
    }
    return Finish(std::move(name), s);
}

AudioClipRef Sweep(std::string name, float fromHz, float toHz, float seconds, Wave wave, Envelope env, float volume) {
    const int n = Frames(seconds);
    const float len = static_cast<float>(n) / kRate;
    const float f0 = std::max(1.0f, fromHz), f1 = std::max(1.0f, toHz);
    std::vector<float> s(n);
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Equal times give equal pitch ratios: 1800 to 180 Hz passes 569 Hz at the midpoint, not
        // 990.
        const float hz = f0 * std::pow(f1 / f0, t / len);
        s[i] = volume * env.Gain(t, len) * WaveAt(wave, phase);
        // Phase is summed step by step because the pitch changes; hz * t would give the wrong
        // pitch during a glide.
        phase += hz / kRate;
    }
    return Finish(std::move(name), s);
}

AudioClipRef EngineHum(std::string name, float baseHz, float seconds, float volume) {
    const int n = Frames(seconds);
    // Round the pitch so every partial completes whole cycles over the clip: the loop is seamless.
    const float len = static_cast<float>(n) / kRate;
    // By default 55 Hz over 1 s gives 2 * round(27.5) = 56 cycles, and 28 for the sub-octave.
    const float cycles = std::max(2.0f, 2.0f * std::round(baseHz * len * 0.5f));  // even: the sub-octave fits too
    const float hz = cycles / len;
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        const float p = hz * static_cast<float>(i) / kRate;
        const float wobble = 1.0f + 0.15f * std::sin(kTwoPi * p / cycles * 4.0f);  // four pulses per loop
        // The weights sum to 1 and 1.15 is the wobble's peak, so samples stay within the volume.
        s[i] = volume * wobble / 1.15f *
               (0.55f * WaveAt(Wave::Saw, p) + 0.3f * WaveAt(Wave::Sine, 2.0f * p) + 0.15f * WaveAt(Wave::Square, 0.5f * p));
    }
    return Finish(std::move(name), s);
}

AudioClipRef Explosion(std::string name, float seconds, uint32_t seed) {
    const int n = Frames(seconds);
    const float len = static_cast<float>(n) / kRate;
    Noise noise(seed);
    std::vector<float> s(n);
    float lo = 0.0f, phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The noise tail scales with the clip, down to e^-7 at its end, while the boom below fades
        // in real seconds whatever the length.
        const float decay = std::exp(-3.5f * t / len * 2.0f);
        lo += 0.04f * (noise.Next() - lo);
        phase += (70.0f * std::exp(-2.0f * t) + 30.0f) / kRate;
        const float boom = std::sin(kTwoPi * phase) * std::exp(-6.0f * t);
        const float fade = std::min({1.0f, (len - t) / 0.1f, t / 0.004f});  // no click at either end
        s[i] = std::clamp(0.9f * fade * (0.6f * boom + 3.0f * lo * decay), -1.0f, 1.0f);
    }
    return Finish(std::move(name), s);
}

AudioClipRef LaserZap(std::string name, float seconds) {
    return Sweep(std::move(name), 1800.0f, 180.0f, seconds, Wave::Square, {0.002f, 0.03f, 0.6f, 0.06f}, 0.35f);
}

AudioClipRef Footstep(std::string name, uint32_t seed) {
    // Attack and decay end at 0.022 s and the release starts at 0.03 s, leaving 8 ms of sustain.
    return NoiseBurst(std::move(name), 0.09f, 0.08f, {0.002f, 0.02f, 0.4f, 0.06f}, 0.7f, seed);
}

AudioClipRef Click(std::string name) {
    return Tone(std::move(name), 2200.0f, 0.018f, Wave::Triangle, {0.001f, 0.004f, 0.3f, 0.012f}, 0.4f);
}

}  // namespace ClipSynth
}  // namespace eng
