/*
 * Drives one main voice and loose one-shots through the AudioSystem. `voice_` holds the main
 * voice's id and goes back to 0 when the voice stops or runs out; one-shot ids are not kept.
 * `startAt_` holds a time set while nothing plays, for the next Play to use up. Volume, pitch and
 * the like are read from the source by the system, so changes reach voices already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

namespace {
// For calls that must not create an engine or audio system, such as Stop during teardown.
AudioSystem* Existing() {
    Engine* e = Engine::TryGet();
    return e ? e->GetSystem<AudioSystem>() : nullptr;
}
}  // namespace

// The voice id, pause flag and start time keep their defaults; a copied id would let the copy stop
// the original's voice.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      spatialBlend(o.spatialBlend),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      ignoreListenerPause(o.ignoreListenerPause) {}

void AudioSource::Play() {
    if (!attached() || !isActiveAndEnabled()) return;  // a hidden source is silent, as in play
    AudioSystem& audio = AudioSystem::Get();
    // Only the main voice is replaced; one-shots play on.
    if (voice_) audio.StopVoice(voice_);
    voice_ = 0;
    // Cleared before StartVoice, which reads it when it works out the first parameters.
    paused_ = false;
    const float from = startAt_;
    startAt_ = 0.0f;
    if (!clip) return;
    voice_ = audio.StartVoice(*this, clip, from, 1.0f, false);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = Existing()) audio->StopVoices(*this);
    voice_ = 0;
    paused_ = false;
    startAt_ = 0.0f;
}

void AudioSource::Pause() {
    // Needs a main voice, so pausing a stopped source does not leave the next sound held.
    if (voice_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warn("AudioSource on '{}': PlayOneShot with no clip", attached() ? gameObject().name : "?");
        return;
    }
    if (!attached() || !isActiveAndEnabled()) return;
    // The returned id is dropped: a one-shot ends by itself or with Stop.
    AudioSystem::Get().StartVoice(*this, oneShot, 0.0f, std::max(0.0f, volumeScale), true);
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = Existing();
    return voice_ && !paused_ && audio && audio->HasVoice(voice_);
}

float AudioSource::time() const {
    AudioSystem* audio = Existing();
    if (voice_ && audio && audio->HasVoice(voice_)) return audio->VoiceTime(voice_);
    return startAt_;
}

void AudioSource::SetTime(float seconds) {
    // Only the lower end is limited here; the system clamps to the clip's length when it starts or
    // seeks the voice.
    seconds = std::max(0.0f, seconds);
    AudioSystem* audio = Existing();
    if (voice_ && audio && audio->HasVoice(voice_)) audio->SeekVoice(voice_, seconds);
    else startAt_ = seconds;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
