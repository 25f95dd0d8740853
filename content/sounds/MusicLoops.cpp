/*
 * Synthesises a music loop from a groove description. Render walks the bars beat by beat, and the
 * helpers add drums, bass, chords and lead into one shared buffer, so voices mix by summing and
 * may overlap freely. Positions are sample indices that wrap at the end of the buffer. Scaling to
 * the final level has to come last, once the true peak is known.
 */
#include "content/sounds/MusicLoops.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace content::MusicLoops {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// Works on the fractional part of `phase`, counted in cycles rather than radians. At a quarter
// cycle the square gives 0.6, the saw -0.5 and the triangle 0.
float Osc(int wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case 0: return p < 0.5f ? 0.6f : -0.6f;
        case 1: return 2.0f * p - 1.0f;
        default: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
    }
}

/// The sample at `i`, wrapping past the end: a note still sounding when the loop ends rings on
/// into its start, so the loop point is seamless.
float& At(std::vector<float>& out, int i) { return out[static_cast<size_t>(i) % out.size()]; }

// Equal temperament: 12 semitones double the 55 Hz base to 110.
float Hz(int semitonesAboveA1) { return 55.0f * std::pow(2.0f, static_cast<float>(semitonesAboveA1) / 12.0f); }

/// Adds a note of `seconds` at `start` with a short attack and an exponential decay.
void Note(std::vector<float>& out, int start, float seconds, float hz, int wave, float gain, float decay) {
    const int n = static_cast<int>(seconds * kRate);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Rises over the first 5 ms and falls to zero over the last 10 ms, so notes neither start
        // nor stop with a click.
        const float env = std::min(1.0f, t * 200.0f) * std::exp(-t * decay) * std::min(1.0f, (seconds - t) * 100.0f);
        At(out, start + i) += Osc(wave, hz * t) * gain * env;
    }
}

void Kick(std::vector<float>& out, int start) {
    for (int i = 0; i < kRate / 5; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The pitch term drops from 155 towards 45 Hz, which gives the drum its thump.
        const float hz = 45.0f + 110.0f * std::exp(-t * 30.0f);
        At(out, start + i) += std::sin(kTwoPi * hz * t) * 0.9f * std::exp(-t * 14.0f);
    }
}

void Noise(std::vector<float>& out, int start, float seconds, float gain, float decay, std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    float prev = 0;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float w = u(rng);
        const float hp = w - prev;  // a crude high-pass makes it a hat, not a rumble
        prev = w;
        At(out, start + i) += hp * gain * std::exp(-t * decay);
    }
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
