// The typewriter caption of cutscenes: the text appears one character at a time with its voice.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <algorithm>
#include <string>

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace game {

class SingleCharacotrDisplay final : public eng::Behaviour {
public:
    std::string text;                        ///< the caption being typed
    eng::Ref<eng::Text> textComponent;       ///< where it appears
    float timeLapse = 0.05f;                 ///< seconds after each character; default 0.05
    eng::Ref<eng::AudioSource> audioSource;  ///< plays the caption's voice

    void OnEnable() override;
    /// Types `caption` from an empty display and plays `clip` once.
    void ShowText(const std::string& caption, const eng::AudioClipRef& clip);

private:
    eng::Routine BuildText();
    eng::Coroutine typing_;
};

}  // namespace game
