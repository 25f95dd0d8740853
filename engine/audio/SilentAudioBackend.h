// The back end of headless runs, CI and machines without a sound device: voices are timed by
// the AudioSystem as usual and simply make no sound.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudioBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "silent"; }
    int Start(const AudioClipRef&, float, const VoiceParams&) override { return ++lastHandle_; }
    void Update(int, float, const VoiceParams&) override {}
    void Seek(int, float, const VoiceParams&) override {}
    void Stop(int) override {}
    bool IsSounding(int) const override { return false; }

private:
    int lastHandle_ = 0;
};

}  // namespace eng
