#include "content/opening/OpeningSounds.h"

#include "content/opening/OpeningTuning.h"
#include "engine/audio/ClipSynth.h"

#include <cmath>
#include <random>
#include <string>

namespace content::OpeningSounds {
namespace {

// Voices are speech-band only, so half the usual sample rate loses nothing and halves the work.
constexpr int kVoiceRate = 22050;
constexpr float kTwoPi = 6.2831853f;

struct Vowel {
    float f1, f2;  // formant centres, Hz
};
constexpr Vowel kVowels[] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}, {660, 1700}};

/// A voice line of `syllables` syllables: a buzzing source at a slowly falling pitch, its
/// harmonics weighted by two formants per syllable, ring-modulated for the robot's timbre.
eng::AudioClipRef Voice(std::string name, int syllables, float basePitch, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> vowel(0, static_cast<int>(std::size(kVowels)) - 1);
    std::uniform_real_distribution<float> jitter(0.85f, 1.2f);
    const float syllable = 0.16f;
    const float seconds = syllables * syllable + 0.25f;
    std::vector<float> s(static_cast<size_t>(seconds * kVoiceRate), 0.0f);
    constexpr int kHarmonics = 28;
    float phase = 0;
    for (int k = 0; k < syllables; ++k) {
        const Vowel v = kVowels[vowel(rng)];
        const float length = syllable * jitter(rng);
        const size_t begin = static_cast<size_t>(k * syllable * kVoiceRate);
        const size_t count = static_cast<size_t>(length * kVoiceRate);
        // Formant weights once per syllable (the pitch moves too little within one to matter).
        const float syllablePitch = basePitch * (1.1f - 0.25f * static_cast<float>(k) / static_cast<float>(syllables));
        float weight[kHarmonics + 1];
        for (int h = 1; h <= kHarmonics; ++h) {
            const float f = static_cast<float>(h) * syllablePitch;
            const float d1 = (f - v.f1) / 180.0f, d2 = (f - v.f2) / 260.0f;
            weight[h] = std::exp(-d1 * d1) + 0.6f * std::exp(-d2 * d2) + 0.02f;
        }
        for (size_t i = 0; i < count && begin + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kVoiceRate;
            phase += syllablePitch * (1.0f + 0.02f * std::sin(kTwoPi * 5.0f * t)) / kVoiceRate;
            // sin(h x) for every harmonic by the Chebyshev recurrence: two products each.
            const float x = kTwoPi * (phase - std::floor(phase));
            const float c2 = 2.0f * std::cos(x);
            float prev = 0.0f, cur = std::sin(x), sample = 0.0f;
            for (int h = 1; h <= kHarmonics; ++h) {
                sample += weight[h] * cur;
                const float next = c2 * cur - prev;
                prev = cur;
                cur = next;
            }
            const float env = std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(count));
            const float ring = 0.75f + 0.25f * std::sin(kTwoPi * 38.0f * t);
            s[begin + i] += sample * env * ring * 0.12f;
        }
    }
    return eng::AudioClip::FromFloat(std::move(name), std::move(s), 1, kVoiceRate);
}

}  // namespace

const std::vector<eng::AudioClipRef>& VoiceLines() {
    static const std::vector<eng::AudioClipRef> lines = [] {
        std::vector<eng::AudioClipRef> out;
        uint32_t seed = 11;
        for (const char* caption : OpeningTuning::kCaptions) {
            const int syllables = static_cast<int>(std::char_traits<char>::length(caption) / 4);
            out.push_back(Voice("StoryVoice" + std::to_string(out.size()), syllables, 118.0f, seed++));
        }
        return out;
    }();
    return lines;
}

eng::AudioClipRef Wind() {
    static const eng::AudioClipRef clip = [] {
        const int rate = 22050;
        const float seconds = 2.0f;
        std::vector<float> s(static_cast<size_t>(seconds * rate));
        std::mt19937 rng(23);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        float lp = 0, lp2 = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // Gusts on whole cycles of the loop, so its end meets its start.
            const float x = static_cast<float>(i) / static_cast<float>(s.size());
            const float gust = 0.6f + 0.4f * std::sin(kTwoPi * 2.0f * x);
            lp += (u(rng) - lp) * 0.08f * gust;
            lp2 += (lp - lp2) * 0.3f;
            s[i] = lp2 * 2.2f * gust;
        }
        // Cross-fade the last tenth into the first, so the noise filters carry no seam.
        const size_t fade = s.size() / 10;
        for (size_t i = 0; i < fade; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(fade);
            s[i] = s[i] * w + s[s.size() - fade + i] * (1.0f - w);
        }
        s.resize(s.size() - fade);
        return eng::AudioClip::FromFloat("SkyDiveWind", std::move(s), 1, rate);
    }();
    return clip;
}

eng::AudioClipRef PlaneDrone() {
    static const eng::AudioClipRef clip = eng::ClipSynth::EngineHum("AeroplaneDrone", 72.0f, 1.0f, 0.35f);
    return clip;
}

}  // namespace content::OpeningSounds
