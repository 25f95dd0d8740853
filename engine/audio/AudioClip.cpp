/*
 * Makes immutable clips from raw samples. FromInt16 converts and hands over to FromFloat, which
 * checks the format, repairs the samples and assigns the id.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {

namespace {
// Starts at 1, so no finished clip carries the default id 0; atomic, so clips made on different
// threads get different ids.
std::atomic<uint64_t> nextClipId{1};
}

AudioClipRef AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels, int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip '{}': {} channels; only mono (1) and stereo (2) clips are supported", name, channels);
        return nullptr;
    }
    if (frequency <= 0) {
        Log::Error("AudioClip '{}': frequency {} Hz; give a positive rate such as 44100", name, frequency);
        return nullptr;
    }
    // Only stereo can leave a remainder: 5 samples become 4, which is two whole frames.
    if (samples.size() % channels != 0) {
        Log::Warn("AudioClip '{}': odd number of stereo samples; the last one is dropped", name);
        samples.pop_back();
    }
    int bad = 0;
    for (float& s : samples) {
        // Tested before the clamp, because std::clamp would let NaN through.
        if (!std::isfinite(s)) {
            s = 0.0f;
            ++bad;
        }
        s = std::clamp(s, -1.0f, 1.0f);
    }
    if (bad) Log::Warn("AudioClip '{}': {} samples were not numbers and play as silence", name, bad);
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->data_ = std::move(samples);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->id_ = nextClipId++;
    return clip;
}

AudioClipRef AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples, int channels, int frequency) {
    std::vector<float> f(samples.size());
    // Maps -32768 to -1 and 32767 to just under 1, so the later clamp changes nothing.
    std::transform(samples.begin(), samples.end(), f.begin(), [](int16_t s) { return s / 32768.0f; });
    return FromFloat(std::move(name), std::move(f), channels, frequency);
}

}  // namespace eng
