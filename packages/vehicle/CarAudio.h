// The sounds of one car, synthesised once and shared by every car: an engine hum whose pitch
// follows the revs, a tyre skid under hard braking or sliding, and a crash on hard contacts. The
// sources live on children of one object named "All Audio Sources" under the car, so game code
// can mute or hide them together.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
}

namespace vehicle {

class CarController;

class CarAudio final : public eng::Behaviour {
public:
    /// Name of the object that holds the car's sources.
    static constexpr const char* kRootName = "All Audio Sources";

    float engineVolume = 0.5f;         ///< default 0.5
    float idlePitch = 0.7f;            ///< engine pitch at idle; default 0.7
    float redLinePitch = 1.9f;         ///< engine pitch at the top of a gear; default 1.9
    float skidSlip = 3.0f;             ///< sideways m/s from which the tyres squeal; default 3
    float crashSpeed = 4.0f;           ///< impact m/s from which a contact sounds as a crash; default 4

    eng::AudioSource* engineSource() const { return engine_.get(); }
    eng::AudioSource* skidSource() const { return skid_.get(); }
    eng::AudioSource* crashSource() const { return crash_.get(); }
    /// 0..1: how hard the tyres skid this frame.
    float skidAmount() const { return skidAmount_; }
    /// Crashes heard so far.
    int crashCount() const { return crashes_; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Ref<CarController> car_;
    eng::Ref<eng::AudioSource> engine_, skid_, crash_;
    float skidAmount_ = 0.0f;
    int crashes_ = 0;
};

}  // namespace vehicle
