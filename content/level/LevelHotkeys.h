// The level's desktop keys: 1-4 the powers shown, C car, B bus, H helicopter, P spaceship, F the
// flying car or bus, G the climb to space, R back (to the robot, or from flight to the road), Esc pause
// and resume (and close the rating prompt), Enter the panels' main choice, each written on its
// button; Ctrl and Space, which the input system gives to fire and jump, are named under those.
// A key presses its button only where a tap would reach it, so Esc over the pause panel or a
// result screen cannot reach the pause button under it, and one press is one click.
#pragma once

#include "content/level/ButtonHotkey.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace content {

class LevelHotkeys final : public eng::Behaviour {
public:
    /// Binds the level's buttons (after the HUD and the power buttons are built).
    void Start() override;
    /// Presses, for each key that went down, the first of its buttons a tap would reach.
    void Update() override;
    /// Gives `button` the key `key`, written on its label (set pieces built after the HUD).
    void Bind(eng::GameObject& button, const std::string& key);

private:
    void Bind(const char* path, const char* key, ButtonHotkey::Hint hint = ButtonHotkey::Hint::OnLabel);

    std::vector<eng::Ref<ButtonHotkey>> bindings_;
};

}  // namespace content
