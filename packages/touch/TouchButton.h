// An on-screen button that holds a named input button (and optionally an axis value) while a
// finger is on it, so game code reads it exactly like a key ("Fire1", "Jump", "Space", "T").
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace touch {

class TouchButton final : public eng::Behaviour {
public:
    std::string buttonName;       ///< input button held while pressed; empty for none
    std::string axisName;         ///< optional axis set while pressed
    float axisValue = 1.0f;       ///< value of `axisName` while pressed; default 1

    bool isHeld() const { return held_; }
    void OnPointerDown(const eng::PointerEvent& e) override { Set(true); }
    void OnPointerUp(const eng::PointerEvent& e) override { Set(false); }
    void OnDisable() override { Set(false); }

private:
    void Set(bool down);
    bool held_ = false;
};

}  // namespace touch
