// Sound through SDL2_mixer. Each voice owns one mixer channel for its whole life (so a voice
// that ends early on the device never silences a newer one), plays a Mix_Chunk pointing into a
// copy of its clip converted to the device format, and is panned and scaled per channel. Pitch
// is baked into the converted copy (in steps of 1%); a looping clip's copy holds it twice, so a
// loop can restart at any phase without a seam.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace eng {

class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the sound device (44100 Hz, 16-bit stereo). nullptr and `error` set when it cannot.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
    ~MixerAudioBackend() override;

    std::string_view name() const override { return "mixer"; }
    int Start(const AudioClipRef& clip, float offset, const VoiceParams& p) override;
    void Update(int handle, float offset, const VoiceParams& p) override;
    void Seek(int handle, float offset, const VoiceParams& p) override;
    void Stop(int handle) override;
    bool IsSounding(int handle) const override;

    /// Device format actually granted.
    int frequency() const { return frequency_; }
    int deviceChannels() const { return deviceChannels_; }
    /// Converted clip copies kept for reuse.
    size_t cachedBuffers() const { return cache_.size(); }

private:
    struct Buffer {
        std::vector<int16_t> pcm;  // interleaved, device format
        int frames = 0;            // playable frames (one pass of the clip)
    };
    struct Voice {
        AudioClipRef clip;
        std::shared_ptr<Buffer> buffer;
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
        int pitchStep = 100;
        bool loop = false;
        bool paused = false;
        bool playing = false;  // false while held silent at pitch 0
        int volume = -1, left = -1, right = -1;
    };
    using CacheKey = std::tuple<uint64_t, int, bool>;
    struct CacheEntry {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<Buffer> buffer;
    };

    MixerAudioBackend() = default;
    std::shared_ptr<Buffer> BufferFor(const AudioClipRef& clip, int pitchStep, bool loop);
    void PlayFrom(Voice& v, float offset);
    void Halt(Voice& v);
    void Apply(Voice& v, const VoiceParams& p);
    int TakeChannel();
    void PruneCache();

    int frequency_ = 44100;
    int deviceChannels_ = 2;
    bool ownsAudioSubsystem_ = false;
    int nextHandle_ = 1;
    std::unordered_map<int, Voice> voices_;
    std::vector<bool> channelInUse_;
    std::map<CacheKey, CacheEntry> cache_;
    int startsSincePrune_ = 0;
};

}  // namespace eng
