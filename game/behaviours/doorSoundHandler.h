// Sound relays for animation events: a door's creak, a footstep and a second sound on another
// source. Each plays its clip from the start.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class doorSoundHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> audio, audio2;
    eng::AudioClipRef sound, leftFoot, sound2;

    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{
            eng::Op("PlaySound", &doorSoundHandler::PlaySound),
            eng::Op("PlaySound01", &doorSoundHandler::PlaySound01),
            eng::Op("PlaySound02", &doorSoundHandler::PlaySound02),
        };
        return table;
    }
    void PlaySound() { Play(audio, sound); }
    void PlaySound01() { Play(audio, leftFoot); }
    void PlaySound02() { Play(audio2, sound2); }

private:
    static void Play(const eng::Ref<eng::AudioSource>& source, const eng::AudioClipRef& clip) {
        if (!source) return;
        source->clip = clip;
        source->Play();
    }
};

}  // namespace game
