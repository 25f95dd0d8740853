// Procedural sounds for content: tones, noise, sweeps and the game's stock effects, each shaped
// by an envelope so it starts and ends without a click. Deterministic: the same call gives the
// same samples on every run.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>

namespace eng {

/// Attack-decay-sustain-release gain over a clip, in seconds; the release ends the clip.
struct Envelope {
    float attack = 0.005f;   ///< seconds from silence to full
    float decay = 0.05f;     ///< seconds from full down to sustain
    float sustain = 0.7f;    ///< level held after the decay, 0..1
    float release = 0.08f;   ///< seconds of fade at the end
    /// Gain at `t` seconds into a clip of `length` seconds.
    float Gain(float t, float length) const;
};

enum class Wave { Sine, Square, Saw, Triangle };

namespace ClipSynth {

/// A steady tone of `hz` for `seconds`.
AudioClipRef Tone(std::string name, float hz, float seconds, Wave wave = Wave::Sine, Envelope env = {},
                  float volume = 0.6f);
/// White noise through a one-pole low-pass; `brightness` 0 (dull thud) .. 1 (hiss).
AudioClipRef NoiseBurst(std::string name, float seconds, float brightness = 0.5f, Envelope env = {},
                        float volume = 0.6f, uint32_t seed = 1);
/// A tone gliding from `fromHz` to `toHz` (exponentially, as ears hear pitch).
AudioClipRef Sweep(std::string name, float fromHz, float toHz, float seconds, Wave wave = Wave::Sine,
                   Envelope env = {}, float volume = 0.6f);
/// A motor drone that loops without a seam (whole cycles only, no envelope); play it looping.
AudioClipRef EngineHum(std::string name, float baseHz = 55.0f, float seconds = 1.0f, float volume = 0.5f);
/// A low boom with a noisy tail.
AudioClipRef Explosion(std::string name, float seconds = 1.6f, uint32_t seed = 7);
/// A falling square zap for lasers and blasters.
AudioClipRef LaserZap(std::string name, float seconds = 0.22f);
/// A short soft thump for feet and landings.
AudioClipRef Footstep(std::string name, uint32_t seed = 3);
/// A tiny tick for buttons and typing.
AudioClipRef Click(std::string name);

}  // namespace ClipSynth
}  // namespace eng
