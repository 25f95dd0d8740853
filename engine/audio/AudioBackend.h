// Where voices become sound. The AudioSystem keeps every voice's clock itself, so a back end
// only mirrors what the system decides: the SDL2_mixer back end plays it, the silent one does
// nothing and headless runs keep exactly the same timing.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace eng {

/// What a voice sounds like this frame.
struct VoiceParams {
    float gain = 1.0f;    ///< 0..1, volume, mute, master and distance together
    float pan = 0.0f;     ///< -1 left .. 1 right
    float pitch = 1.0f;   ///< playback speed; 0 holds the voice silent
    bool loop = false;
    bool paused = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// "mixer" or "silent", for log lines.
    virtual std::string_view name() const = 0;
    /// Starts `clip` at `offset` seconds into it. Returns a handle, or 0 when the voice cannot
    /// sound (it is still timed by the system).
    virtual int Start(const AudioClipRef& clip, float offset, const VoiceParams& p) = 0;
    /// Applies this frame's parameters; `offset` is where the system's clock has the voice.
    virtual void Update(int handle, float offset, const VoiceParams& p) = 0;
    /// Jumps a voice to `offset` seconds.
    virtual void Seek(int handle, float offset, const VoiceParams& p) = 0;
    virtual void Stop(int handle) = 0;
    /// True while the device is really playing the voice (always false when silent).
    virtual bool IsSounding(int handle) const = 0;
};

}  // namespace eng
