#include "content/sounds/MusicLoops.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace content::MusicLoops {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

/// One cycle of each wave (0 square, 1 saw, 2 triangle) over a phase counted in cycles.
template <int Wave>
float Osc(float phase) {
    const float p = phase - std::floor(phase);
    if constexpr (Wave == 0) return p < 0.5f ? 0.6f : -0.6f;
    else if constexpr (Wave == 1) return 2.0f * p - 1.0f;
    else return 4.0f * std::fabs(p - 0.5f) - 1.0f;
}

/// Calls `add(k, sample)` for k = 0..n-1 with `sample` the loop's sample at start + k, wrapping
/// past the end: a note still sounding when the loop ends rings on into its start, so the loop
/// point is seamless. In runs, so the inner loops divide once per run rather than per sample.
template <typename Add>
void ForRun(std::vector<float>& out, int start, int n, Add&& add) {
    const size_t size = out.size();
    size_t at = static_cast<size_t>(start) % size;
    for (int k = 0; k < n;) {
        const int run = static_cast<int>(std::min<size_t>(size - at, static_cast<size_t>(n - k)));
        float* dst = out.data() + at;
        for (int j = 0; j < run; ++j) add(k + j, dst[j]);
        k += run;
        at = 0;
    }
}

// Equal temperament: 12 semitones double the 55 Hz base to 110.
float Hz(int semitonesAboveA1) { return 55.0f * std::pow(2.0f, static_cast<float>(semitonesAboveA1) / 12.0f); }

/// Adds a note of `seconds` at `start` with a short attack and an exponential decay. The decay
/// is a running product (in double, so it stays within float rounding of exp over a whole
/// note): the loops are synthesised while a scene loads, and exp per sample was most of it.
void Note(std::vector<float>& out, int start, float seconds, float hz, int wave, float gain, float decay) {
    const int n = static_cast<int>(seconds * kRate);
    const double fall = std::exp(-static_cast<double>(decay) / kRate);
    // The wave is chosen once per note, not per sample.
    auto render = [&](auto osc) {
        double falloff = 1.0;
        ForRun(out, start, n, [&](int i, float& sample) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::min(1.0f, t * 200.0f) * static_cast<float>(falloff) * std::min(1.0f, (seconds - t) * 100.0f);
            falloff *= fall;
            sample += osc(hz * t) * gain * env;
        });
    };
    switch (wave) {
        case 0: render([](float phase) { return Osc<0>(phase); }); break;
        case 1: render([](float phase) { return Osc<1>(phase); }); break;
        default: render([](float phase) { return Osc<2>(phase); }); break;
    }
}

void Kick(std::vector<float>& out, int start) {
    const double sweepFall = std::exp(-30.0 / kRate), fall = std::exp(-14.0 / kRate);
    double sweep = 1.0, falloff = 1.0;
    ForRun(out, start, kRate / 5, [&](int i, float& sample) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = 45.0f + 110.0f * static_cast<float>(sweep);
        sample += std::sin(kTwoPi * hz * t) * 0.9f * static_cast<float>(falloff);
        sweep *= sweepFall;
        falloff *= fall;
    });
}

void Noise(std::vector<float>& out, int start, float seconds, float gain, float decay, std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    float prev = 0;
    const double fall = std::exp(-static_cast<double>(decay) / kRate);
    double falloff = 1.0;
    ForRun(out, start, static_cast<int>(seconds * kRate), [&](int, float& sample) {
        const float w = u(rng);
        const float hp = w - prev;  // a crude high-pass makes it a hat, not a rumble
        prev = w;
        sample += hp * gain * static_cast<float>(falloff);
        falloff *= fall;
    });
}

}  // namespace

eng::AudioClipRef Render(std::string name, const Groove& g, uint32_t seed) {
    // One generator serves the noise and the lead, so an extra draw anywhere changes everything
    // random after it.
    std::mt19937 rng(seed);
    const float beat = 60.0f / g.bpm;
    // Rounded once to whole samples, so all beats are equally long and fill the buffer exactly:
    // 120 bpm gives 11025.
    const int beatSamples = static_cast<int>(std::lround(beat * kRate));
    const int bars = std::max(1, g.bars);
    std::vector<float> out(static_cast<size_t>(beatSamples * 4 * bars), 0.0f);
    const int third = g.minor ? 3 : 4;
    for (int bar = 0; bar < bars; ++bar) {
        const int root = g.roots[bar % 4];
        for (int b = 0; b < 4; ++b) {
            const int at = (bar * 4 + b) * beatSamples;
            Kick(out, at);
            if (b % 2 == 1) Noise(out, at, 0.18f, 0.35f, 18.0f, rng);  // snare
            const int steps = g.energy > 0.5f ? 4 : 2;
            for (int s = 0; s < steps; ++s) {
                const int sAt = at + s * beatSamples / steps;
                // Odd steps jump up an octave, and the 0.9 leaves a small gap between notes.
                Note(out, sAt, beat / static_cast<float>(steps) * 0.9f, Hz(root + ((s % 2) ? 12 : 0)), 1, 0.22f, 6.0f);
                // Hats fall midway between bass steps; an energy of exactly 0.3 gets none.
                if (g.energy > 0.3f) Noise(out, sAt + beatSamples / (steps * 2), 0.04f, 0.12f * g.energy, 60.0f, rng);
            }
        }
        // Chord stabs on the off-beats and a short lead figure drawn from the chord.
        const int chord[3] = {root + 24, root + 24 + third, root + 31};
        for (int b = 0; b < 4; ++b)
            for (int n : chord) Note(out, (bar * 4 + b) * beatSamples + beatSamples / 2, beat * 0.3f, Hz(n), 2, 0.06f, 8.0f);
        std::uniform_int_distribution<int> pick(0, 2);
        // Steps are half beats, eight to a bar; moving on by one or two gives four to eight lead
        // notes.
        for (int s = 0; s < 8; s += 1 + (rng() % 2)) {
            const int note = chord[pick(rng)] + 12;
            Note(out, (bar * 4) * beatSamples + s * beatSamples / 2, beat * 0.45f, Hz(note), g.leadWave, 0.08f, 4.0f);
        }
    }
    // The tiny floor avoids dividing by zero if the buffer is silent.
    float peak = 1e-6f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    for (float& v : out) v = v / peak * 0.8f;
    return eng::AudioClip::FromFloat(std::move(name), std::move(out), 1, kRate);
}

}  // namespace content::MusicLoops
