// One instruction of the controls tutorial, worded for the input the player is using: keys and
// mouse on a desktop, gestures on a touch screen, buttons and sticks on a gamepad. It picks the
// wording each time its card is shown and again whenever the player picks up another device,
// and it shows the card's arrow only where the wording has a way to point.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <string>

namespace game {

class PlayingText;

class TutorialPrompt final : public eng::Behaviour {
public:
    struct Wording {
        std::string text;      ///< what the card says
        bool pointer = true;   ///< whether the card's arrow belongs to this wording
    };
    Wording keysAndMouse;      ///< desktop: "Press D to move right"
    Wording touch;             ///< touch screen: "Push the stick right to move"
    Wording gamepad;           ///< gamepad: "Push the left stick right to move"
    eng::Ref<PlayingText> typing;      ///< types the wording on the card
    eng::Ref<eng::GameObject> pointer; ///< the card's arrow (typing's OK object)

    /// The device prompts are worded for: the last one used; before any input, a gamepad when
    /// one is connected, else keys and mouse.
    static eng::InputDevice PromptDevice();
    const Wording& WordingFor(eng::InputDevice device) const;
    /// The device the card is worded for now.
    eng::InputDevice shownDevice() const { return shown_; }

    /// Runs before the typing's own OnEnable (add this component first), so it types the right words.
    void OnEnable() override;
    void Update() override;

private:
    void Word(eng::InputDevice device);
    eng::InputDevice shown_ = eng::InputDevice::None;
};

}  // namespace game
