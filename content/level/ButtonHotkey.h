// A key on the desktop that presses an on-screen button, and the key's name shown on the button
// ("SPIN  [1]"), so mouse-and-keyboard players see which key does what.
#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>

namespace content {

class ButtonHotkey final : public eng::Behaviour {
public:
    std::string key;  ///< SDL key name, lower case ("1", "c", "escape"); empty does nothing

    /// Adds a hotkey for `key` to the button object and, when `showHint` (default true), writes
    /// the key on its label.
    static ButtonHotkey& Attach(eng::GameObject& button, const std::string& key, bool showHint = true);

    void Update() override;

private:
    /// One key press clicks at most one button: a pause key must not also press the resume
    /// button that the pause just showed.
    static inline int64_t lastClickFrame_ = -1;
};

}  // namespace content
