// A sound as sampled PCM, shared by every source that plays it. Content synthesises the
// samples (ClipSynth.h); the game never reads sound files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    /// A clip from samples in [-1, 1], interleaved left/right when stereo. Returns nullptr (with
    /// an error line) for a channel count other than 1 or 2 or a frequency that is not positive.
    static AudioClipRef FromFloat(std::string name, std::vector<float> samples, int channels = 1,
                                  int frequency = kDefaultFrequency);
    /// Same from 16-bit samples.
    static AudioClipRef FromInt16(std::string name, const std::vector<int16_t>& samples, int channels = 1,
                                  int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Sample frames (one value per channel each).
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    /// Seconds at pitch 1.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    /// Interleaved samples in [-1, 1].
    const std::vector<float>& data() const { return data_; }
    /// Unique for the run; back ends key their converted copies on it.
    uint64_t id() const { return id_; }

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = kDefaultFrequency;
    uint64_t id_ = 0;
};

}  // namespace eng
