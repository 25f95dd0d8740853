// A key on the desktop for one on-screen button, and the key's name shown with it ("SPIN  [1]",
// or a caption under a button too small for it), so mouse-and-keyboard players see which key
// does what. LevelHotkeys reads the keys and presses the buttons.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace content {

class ButtonHotkey final : public eng::Behaviour {
public:
    /// Where the key's name is written.
    enum class Hint { OnLabel, Below };

    std::string key;  ///< SDL key name, lower case ("1", "c", "escape"); empty does nothing

    /// Adds a hotkey for `key` to the button object and writes the key's name with it.
    static ButtonHotkey& Attach(eng::GameObject& button, const std::string& key, Hint hint = Hint::OnLabel);
    /// Writes `shown` under a control that the input system already maps a key to (FIRE, JUMP).
    static void CaptionBelow(eng::GameObject& control, const std::string& shown);
    /// The name a player reads for `key`: "ESC", "ENTER", "C".
    static std::string ShownName(const std::string& key);

    /// The key went down this frame (Enter on the keypad counts as Return).
    bool PressedThisFrame() const;
    /// A tap on the button's centre would press it now: shown, interactable, on screen and not
    /// covered by another widget. A key does no more than the screen offers.
    bool Reachable() const;
    /// Presses the button as a tap does.
    void Press();
};

}  // namespace content
