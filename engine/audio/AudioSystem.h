// Keeps every voice's clock and turns sources and the listener into back-end parameters once a
// frame (step 9, after LateUpdate placed the cameras). Voices advance in real time scaled by
// their pitch, so headless runs and the sound card agree on when a clip ends.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class AudioSource;
class AudioListener;

class AudioSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 900;
    using VoiceId = uint64_t;

    /// The running engine's audio system, installed on first use with DefaultBackend.
    static AudioSystem& Get();
    /// Installs the system with a chosen back end (the app or a test); replaces none.
    static AudioSystem& Install(Engine& engine, std::unique_ptr<AudioBackend> backend);
    /// Silent when headless; otherwise SDL2_mixer, or silent with one log line when no device opens.
    static std::unique_ptr<AudioBackend> DefaultBackend(bool headless);

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    void Render() override;

    AudioBackend& backend() { return *backend_; }
    /// Voices playing or paused right now.
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    /// The listener 3D sound is heard from: the one enabled last. nullptr when none.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

    // --- Used by AudioSource and AudioListener. ---
    VoiceId StartVoice(AudioSource& owner, const AudioClipRef& clip, float offset, float volumeScale, bool oneShot);
    void StopVoice(VoiceId id);
    void StopVoices(const AudioSource& owner);
    bool HasVoice(VoiceId id) const { return Find(id) != nullptr; }
    float VoiceTime(VoiceId id) const;
    void SeekVoice(VoiceId id, float seconds);
    void AddListener(AudioListener& l);
    void RemoveListener(AudioListener& l);
    /// The backend handle of a voice (tests look at the device through it).
    int BackendHandle(VoiceId id) const;

private:
    struct Voice {
        VoiceId id = 0;
        AudioSource* owner = nullptr;  // sources stop their voices when disabled, so never dangling
        AudioClipRef clip;
        float position = 0.0f;         // seconds into the clip
        float volumeScale = 1.0f;
        bool oneShot = false;
        int64_t startFrame = 0;
        int handle = 0;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    VoiceParams ParamsFor(const Voice& v) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<AudioListener*> listeners_;
    VoiceId nextId_ = 1;
};

}  // namespace eng
