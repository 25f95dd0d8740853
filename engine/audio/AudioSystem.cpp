/*
 * Keeps the list of playing voices and their clocks, and tells the back end what to do with them.
 * Sources start, seek and stop voices by id; Render then advances each running voice, wraps or
 * ends it, and passes on fresh parameters from ParamsFor. Timing does not depend on the back end,
 * so voices without a device handle still finish on time. Voices point to their owner without
 * owning it, so a source must stop its voices before it goes away, which its OnDisable does.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Check.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Created on first use, so an engine that needs another back end must call Install before anything
// calls Get.
AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Get();
    if (AudioSystem* s = engine.GetSystem<AudioSystem>()) return *s;
    return Install(engine, DefaultBackend(engine.headless()));
}

AudioSystem& AudioSystem::Install(Engine& engine, std::unique_ptr<AudioBackend> backend) {
    ENG_CHECK(!engine.GetSystem<AudioSystem>(), "AudioSystem::Install: this engine already has one; install before the first sound");
    return engine.AddSystem(std::make_unique<AudioSystem>(std::move(backend)), kOrder);
}

// A device that fails to open is only a warning; the game then runs on the silent back end.
std::unique_ptr<AudioBackend> AudioSystem::DefaultBackend(bool headless) {
    if (headless) return std::make_unique<SilentAudioBackend>();
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(&error)) return mixer;
    Log::Warn("Audio: no sound device ({}); playing silently", error);
    return std::make_unique<SilentAudioBackend>();
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // Guarantees a back end, so the rest of the class calls it without a null test.
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() {
    // Sources have stopped their voices by now (the engine disables every object first).
    for (Voice& v : voices_) backend_->Stop(v.handle);
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Reads the owner's current settings, so `v.owner` must be set and alive. Out-of-range settings
// are limited here and stay as they are on the source.
VoiceParams AudioSystem::ParamsFor(const Voice& v) const {
    const AudioSource& s = *v.owner;
    VoiceParams p;
    p.pitch = std::clamp(s.pitch, 0.0f, 3.0f);
    // One-shots ignore the source's loop and pause flags; both belong to the main clip.
    p.loop = !v.oneShot && s.loop;
    // A paused app (an ad over the game) is silent and picks its sounds up where they stood.
    const Engine* engine = Engine::TryGet();
    p.paused = (!v.oneShot && s.paused_) || (AudioListener::pause && !s.ignoreListenerPause) ||
               (engine && engine->applicationPaused());

    // Muting only zeroes the gain; the clock in Render runs on.
    float gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale;
    gain *= std::clamp(AudioListener::volume, 0.0f, 1.0f);
    const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        if (const AudioListener* l = listener()) {
            const Vec3 d = s.transform().position() - l->transform().position();
            const float dist = glm::length(d);
            // The lower bound keeps the rolloff from dividing zero by a distance or fading to
            // nothing; `maxD` is then kept at or above `minD`.
            const float minD = std::max(0.01f, s.minDistance);
            const float maxD = std::max(minD, s.maxDistance);
            // Inverse-distance rolloff, held flat beyond maxDistance.
            const float attenuation = dist <= minD ? 1.0f : minD / std::min(dist, maxD);
            // The direction's share along the listener's right: 1 fully right, -1 fully left, 0
            // straight ahead or behind. At nearly zero distance there is no direction to divide
            // out, so the sound stays centred.
            const float pan = dist > 1e-4f ? glm::dot(d / dist, l->transform().right()) : 0.0f;
            // Blends between flat and attenuated gain: with `minD` 1, distance 4 and blend 0.5,
            // attenuation is 0.25 and the factor 0.625.
            gain *= 1.0f + (attenuation - 1.0f) * blend;
            p.pan = pan * blend;
        }
    }
    // Needed because a one-shot's `volumeScale` may exceed 1.
    p.gain = std::clamp(gain, 0.0f, 1.0f);
    return p;
}

AudioSystem::VoiceId AudioSystem::StartVoice(AudioSource& owner, const AudioClipRef& clip, float offset,
                                             float volumeScale, bool oneShot) {
    Voice v;
    v.id = nextId_++;
    v.owner = &owner;
    v.clip = clip;
    v.position = std::clamp(offset, 0.0f, clip->length());
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    // Render skips the clock while this equals the current frame, so a voice started in frame 10
    // first advances in frame 11.
    v.startFrame = Time::frameCount;
    // ParamsFor reads the fields set above, so this comes last. A handle of 0 is kept as well: the
    // voice is timed but not heard.
    v.handle = backend_->Start(clip, v.position, ParamsFor(v));
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// Leaves the owner's `voice_` alone; callers reset it themselves. An unknown or finished id does
// nothing.
void AudioSystem::StopVoice(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    backend_->Stop(it->handle);
    voices_.erase(it);
}

void AudioSystem::StopVoices(const AudioSource& owner) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->owner == &owner) {
            backend_->Stop(it->handle);
            // Erasing shifts the later voices down, so the loop goes on from the iterator erase
            // returns.
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

float AudioSystem::VoiceTime(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : 0.0f;
}

void AudioSystem::SeekVoice(VoiceId id, float seconds) {
    Voice* v = Find(id);
    if (!v) return;
    // Seeking past the end lands on the length; the next Render then ends the voice, or wraps it
    // to 0 when it loops.
    v->position = std::clamp(seconds, 0.0f, v->clip->length());
    backend_->Seek(v->handle, v->position, ParamsFor(*v));
}

int AudioSystem::BackendHandle(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->handle : 0;
}

void AudioSystem::AddListener(AudioListener& l) {
    // Removing first keeps a listener from being listed twice and moves it to the end.
    RemoveListener(l);
    listeners_.push_back(&l);
}

void AudioSystem::RemoveListener(AudioListener& l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &l), listeners_.end());
}

void AudioSystem::Render() {
    // Unscaled time, so slow motion or a stopped game clock does not hold up sounds.
    const float dt = Time::unscaledDeltaTime;
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        const VoiceParams p = ParamsFor(v);
        const float length = v.clip->length();
        // A voice started during this frame has not played any of it yet.
        if (!p.paused && v.startFrame != Time::frameCount) v.position += dt * p.pitch;
        if (v.position >= length) {
            if (p.loop && length > 0.0f) {
                // The remainder keeps the loop in step: at length 2, position 2.1 becomes 0.1, and
                // a long frame may skip several rounds.
                v.position = std::fmod(v.position, length);
            } else {
                backend_->Stop(v.handle);
                // Clears the source's id only if this was its main voice; a finished one-shot must
                // not touch it. It has to happen before the erase, which invalidates `v`.
                if (v.owner->voice_ == v.id) v.owner->voice_ = 0;
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
                // The next voice has moved into slot `i`, so the index must not advance.
                continue;
            }
        }
        // Paused voices are updated too; that is how the back end learns of a pause.
        backend_->Update(v.handle, v.position, p);
        ++i;
    }
}

}  // namespace eng
