// The flying car's wings or rotors: they start turning once its transformation has played
// (1.8 s after it shows) and stop the moment it is hidden.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class FlyingCarWingsRotationCustom final : public eng::Behaviour {
public:
    static constexpr float kStartDelay = 1.8f;

    eng::Vec3 rotation{0, 20, 0};  ///< degrees a frame about the local axes
    bool canRotate = false;

    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("RotationTrue", &FlyingCarWingsRotationCustom::RotationTrue)};
        return table;
    }
    void OnEnable() override {
        CancelInvoke();
        Invoke("RotationTrue", kStartDelay);
    }
    void OnDisable() override { canRotate = false; }
    void Update() override {
        if (canRotate) transform().Rotate(rotation);
    }
    void RotationTrue() { canRotate = true; }
};

}  // namespace game
