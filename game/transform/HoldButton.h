// A button held down, by a finger, the mouse or an input button (a key, a gamepad button): the
// boosts of the car and the spaceship burn while it is held, and stop when it is let go, the
// finger slides off or the control is hidden.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <string>

namespace game {

/// On-screen: calls `onDown` when pressed and `onUp` when released or hidden mid-press.
class HoldButton final : public eng::Behaviour, public eng::IPointerTarget {
public:
    std::function<void()> onDown, onUp;

    void OnPointerDown(const eng::PointerEvent& e) override {
        held_ = true;
        if (onDown) onDown();
    }
    void OnPointerUp(const eng::PointerEvent& e) override { Release(); }
    void OnDisable() override { Release(); }

private:
    void Release() {
        if (!held_) return;
        held_ = false;
        if (onUp) onUp();
    }
    bool held_ = false;
};

/// The same from a named input button, polled once a frame by its owner.
struct HeldInput {
    std::string button;  ///< empty: none
    bool held = false;

    /// Calls `down` on the frame the button goes down and `up` on the frame it comes up.
    template <class Down, class Up>
    void Poll(Down&& down, Up&& up) {
        if (button.empty()) return;
        const bool now = eng::Input::GetButton(button);
        if (now && !held) down();
        if (!now && held) up();
        held = now;
    }
};

}  // namespace game
