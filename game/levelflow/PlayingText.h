// A typewriter hint: the first message appears letter by letter with a typing tick, and its OK
// button shows up as the last letters arrive. Starts by itself each time it is shown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

namespace game {

class PlayingText final : public eng::Behaviour {
public:
    std::vector<std::string> message;       ///< only the first entry is typed
    std::string currentWord;                ///< what the display shows; starts as a single space
    float letterPause = 0.05f;              ///< scaled seconds before each letter; default 0.05
    eng::Ref<eng::Text> myText;             ///< the display
    eng::Ref<eng::GameObject> okBtn;        ///< shown once the message is (almost) typed
    int i = 0;                              ///< letters typed so far; reset to 0 on show
    eng::Ref<eng::AudioSource> audiosource; ///< the typing tick, played per letter

    void OnEnable() override;
    void Update() override;

    /// The typing routine (started on show).
    eng::Routine TypeText();
};

}  // namespace game
