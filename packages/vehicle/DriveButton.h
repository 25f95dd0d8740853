// An on-screen pedal or steer button. While held (by a finger or by code) its input rises toward
// 1 at the shared button sensitivity, or at exactly 1 per second with the slow-ramp flag; once
// released it falls back at the shared button gravity.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace vehicle {

enum class DriveAction { Gas, Brake, SteerLeft, SteerRight, Handbrake };

class DriveButton final : public eng::Behaviour, public eng::IPointerTarget {
public:
    DriveAction action = DriveAction::Gas;  ///< what the button drives; default Gas
    bool slowRamp = false;                  ///< held input rises by 1 per second (heavy vehicles); default off

    /// 0..1, following the hold at the rates above.
    float input() const { return input_; }
    /// Held by a finger or by code.
    bool isHeld() const { return pointers_ > 0 || heldByCode_; }
    /// Holds the button down from code until Hold(false) (a boost that keeps the gas down).
    void Hold(bool down) { heldByCode_ = down; }

    void OnPointerDown(const eng::PointerEvent& e) override { ++pointers_; }
    void OnPointerUp(const eng::PointerEvent& e) override { pointers_ = pointers_ > 0 ? pointers_ - 1 : 0; }
    void OnDisable() override;
    void Update() override;

private:
    float input_ = 0.0f;
    int pointers_ = 0;
    bool heldByCode_ = false;
};

}  // namespace vehicle
