// A sound emitter on a scene object: one main clip with play, pause, stop and loop, any number
// of one-shots on top, and an optional 3D position heard from the AudioListener. Hiding the
// object stops it; with playOnAwake it starts again from the beginning each time it is shown.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace eng {

class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    /// A copy takes the settings, not the playing voices.
    AudioSource(const AudioSource& o);

    AudioClipRef clip;                 ///< what Play plays; none: Play does nothing
    float volume = 1.0f;               ///< 0..1
    float pitch = 1.0f;                ///< playback speed, 0..3; 2 plays an octave up in half the time
    bool loop = false;                 ///< the main clip starts over at its end
    bool mute = false;                 ///< silent, but time keeps running
    bool playOnAwake = true;           ///< plays from the start whenever the source is enabled and shown
    float spatialBlend = 0.0f;         ///< 0 plain 2D .. 1 fully positioned in 3D
    float minDistance = 1.0f;          ///< metres within which a 3D source is at full volume
    float maxDistance = 500.0f;        ///< metres beyond which it gets no quieter
    bool ignoreListenerPause = false;  ///< keeps playing while AudioListener::pause is set (menus)

    /// Starts the main clip from the beginning (or from the time set while stopped).
    void Play();
    /// Stops the main clip and every one-shot; time goes back to 0.
    void Stop();
    /// Holds the main clip where it is; UnPause or Play continue or restart it.
    void Pause();
    void UnPause();
    /// Plays `clip` once on top of whatever plays, at `volumeScale` × volume.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

    /// The main clip is playing and not paused.
    bool isPlaying() const;
    /// Seconds into the main clip.
    float time() const;
    /// Jumps the main clip to `seconds` (or sets where the next Play starts).
    void SetTime(float seconds);
    /// True while paused by Pause.
    bool isPaused() const { return paused_; }
    /// The AudioSystem's id of the main voice, 0 when none (to look at the device in tests).
    uint64_t voiceId() const { return voice_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    uint64_t voice_ = 0;
    float startAt_ = 0.0f;
    bool paused_ = false;
};

}  // namespace eng
