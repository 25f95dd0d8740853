// Things that spin or drift by themselves: pickups, fans, wheels on show, props. Amounts "per
// frame" follow the frame rate; amounts "per second" are scaled by the frame time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/behaviours/RotateObject.h"  // the spin that eases in, on its own for the boards

namespace game {

/// 100 degrees a second about the world's vertical axis, from the rotation it starts with.
class Rotate final : public eng::Cloneable<Rotate, eng::Behaviour> {
public:
    static constexpr float kDegreesPerSecond = 100.0f;
    eng::Vec3 angle{0, 0, 0};
    void Start() override { angle = transform().eulerAngles(); }
    void Update() override {
        angle.y += kDegreesPerSecond * eng::Time::deltaTime;
        transform().SetEulerAngles(angle);
    }
};

/// Turns about its own up axis, `rotationVelocityZ` degrees a second.
class RotatorX final : public eng::Cloneable<RotatorX, eng::Behaviour> {
public:
    float rotationVelocityZ = 100.0f;
    void Update() override { transform().Rotate(eng::Vector3::up, rotationVelocityZ * eng::Time::deltaTime); }
};

/// Turns by five times `rotation` degrees a frame about its own axes.
class RotationScript final : public eng::Cloneable<RotationScript, eng::Behaviour> {
public:
    eng::Vec3 rotation{0, 0, 0};
    void Update() override { transform().Rotate(rotation * 5.0f); }
};

/// After `delay` seconds, drifts by twice `moveDirection` a frame along its own axes.
class MoveObjectCustom final : public eng::Cloneable<MoveObjectCustom, eng::Behaviour> {
public:
    eng::Vec3 moveDirection{0, 0, 0};
    float delay = 0.0f;
    bool isInint = false;
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("InitTrue", &MoveObjectCustom::InitTrue)};
        return table;
    }
    void Start() override { Invoke("InitTrue", delay); }
    void Update() override {
        if (isInint) transform().Translate(moveDirection * 2.0f);
    }
    void InitTrue() { isInint = true; }
};

}  // namespace game
