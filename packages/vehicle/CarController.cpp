/*
 * Turns driver input into wheel torque, braking and steering on each physics step, and moves the
 * wheel meshes on each frame. A step reads input, measures speed, settles direction and gear, then
 * writes the colliders; the order matters because torque depends on the gear and engine share just
 * computed. Wheels are registered through AddWheel, and presets rewrite tuning that these steps
 * read. The public readouts show what the last step left.
 */
#include "packages/vehicle/CarController.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/VehicleSettings.h"

#include <SDL_gamecontroller.h>

#include <cmath>

namespace vehicle {
namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kAtRest = 0.6f;     // m/s under which holding the brake turns into reverse
constexpr float kShiftUp = 0.92f;   // share of a gear's band where the box shifts up ...
constexpr float kShiftDown = 0.25f; // ... and of the gear below's band where it shifts down

}  // namespace

// The body is asked first, since a car shares its object with its Rigidbody; the parent search
// covers a wheel with no body, or a body without a car on it.
CarController* CarController::OfWheel(const eng::WheelCollider& wheel) {
    if (eng::Rigidbody* body = wheel.attachedRigidbody())
        if (auto* car = body->GetComponent<CarController>()) return car;
    return wheel.gameObject().GetComponentInParent<CarController>();
}

eng::Rigidbody* CarController::rigidbody() const { return GetComponent<eng::Rigidbody>(); }

void CarController::Awake() {
    ENG_CHECK(GetComponent<eng::Rigidbody>(),
              "CarController on \"{}\" has no Rigidbody on its object: it cannot drive; add one before it",
              gameObject().path());
    // The names are read only here, so changing them after waking registers nothing new. An empty
    // name is skipped, matching the test in ReadInput.
    auto trigger = [](const std::string& name, SDL_GameControllerAxis axis) {
        if (name.empty()) return;
        eng::AxisDef def;
        def.name = name;
        def.gamepadAxis = axis;
        eng::Input::RegisterAxis(def);
    };
    trigger(gasTriggerAxis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    trigger(brakeTriggerAxis, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
}

void CarController::AddWheel(eng::WheelCollider& collider, bool steers, bool drives, bool handbrake, eng::Transform* model) {
    wheels_.push_back({&collider, model, steers, drives, handbrake});
}

void CarController::SetWheelModel(int index, eng::Transform* model) {
    if (index < 0 || index >= static_cast<int>(wheels_.size())) {
        eng::Log::Error("CarController on \"{}\": no wheel {} (it has {})", gameObject().path(), index, wheels_.size());
        return;
    }
    wheels_[static_cast<size_t>(index)].model = model;
}

// Call this after the wheels are added: grip goes only to colliders registered at that moment. A
// bad index returns before any field changes.
void CarController::SetHandlingPreset(int index) {
    ENG_CHECK_OR_RETURN(index >= 0 && index < kHandlingPresetCount,
                        "CarController on \"{}\": no handling preset {} (0..5); keeping {}", gameObject().path(), index,
                        preset_);
    const HandlingPreset& p = GetHandlingPreset(index);
    preset_ = index;
    engineTorque = p.engineTorque;
    brakeTorque = p.brakeTorque;
    maxSpeed = p.maxSpeed;
    lowSpeedSteerAngle = p.lowSpeedSteer;
    highSpeedSteerAngle = p.highSpeedSteer;
    downforce = p.downforce;
    torqueCurveLow_ = p.torqueAtShift;
    if (eng::Rigidbody* body = rigidbody()) body->SetMass(p.mass);
    for (CarWheel& w : wheels_) {
        eng::WheelCollider* c = w.collider.get();
        if (!c) continue;
        c->friction = p.grip;
        // The suspension reads grip when it is built; re-setting the spring rebuilds it.
        c->SetSuspensionSpring(c->suspensionSpring());
    }
}

void CarController::SetInput(float gas, float brake, float steer, bool handbrake) {
    scripted_ = true;
    scriptGas_ = eng::Mathf::Clamp01(gas);
    scriptBrake_ = eng::Mathf::Clamp01(brake);
    scriptSteer_ = eng::Mathf::Clamp(steer, -1.0f, 1.0f);
    scriptHandbrake_ = handbrake;
}

// Script input wins outright, even with canControl false. Otherwise the sources merge: the
// strongest gas and brake count, steering adds up (hence the clamp at the end), and either
// handbrake holds. With no source the inputs fall to zero.
void CarController::ReadInput() {
    float gas = 0, brake = 0, steer = 0;
    bool handbrake = false;
    if (scripted_) {
        gas = scriptGas_, brake = scriptBrake_, steer = scriptSteer_, handbrake = scriptHandbrake_;
    } else if (canControl) {
        if (useKeyboard) {
            const float v = eng::Input::GetAxis(throttleAxis);
            // One signed axis becomes two pedals: -0.4 gives gas 0 and brake 0.4.
            gas = std::max(v, 0.0f);
            brake = std::max(-v, 0.0f);
            steer = eng::Input::GetAxis(steerAxis);
            handbrake = !handbrakeButton.empty() && eng::Input::GetButton(handbrakeButton);
            if (!gasTriggerAxis.empty()) gas = std::max(gas, eng::Input::GetAxis(gasTriggerAxis));
            if (!brakeTriggerAxis.empty()) brake = std::max(brake, eng::Input::GetAxis(brakeTriggerAxis));
        }
        if (useMobileControls) {
            const MobileControls* m = mobileControls ? mobileControls.get() : MobileControls::Current();
            if (m && m->isActiveAndEnabled()) {
                gas = std::max(gas, m->gasInput());
                brake = std::max(brake, m->brakeInput());
                steer += m->steerInput();
                handbrake = handbrake || m->handbrakeInput() > 0.5f;
            }
        }
    }
    gasIn_ = eng::Mathf::Clamp01(gas);
    brakeIn_ = eng::Mathf::Clamp01(brake);
    steerIn_ = eng::Mathf::Clamp(steer, -1.0f, 1.0f);
    handbrakeIn_ = handbrake;
}

void CarController::ShiftGears(float kmh) {
    const float band = maxSpeed / static_cast<float>(std::max(1, gearCount));
    if (!VehicleSettings::Of(*this).automaticGears) {
        rpmShare_ = eng::Mathf::Clamp01((kmh - band * static_cast<float>(gear_ - 1)) / band);
        return;
    }
    // At 190 km/h and 5 gears a band is 38 km/h. First shifts up above 34.96 (38 * 0.92), but
    // second drops back only below 9.5 (38 - 38 * 0.75). The wide gap keeps the box from hopping
    // between two gears. One call moves at most one gear.
    const float bottom = band * static_cast<float>(gear_ - 1);
    if (gear_ < gearCount && kmh > bottom + band * kShiftUp) ++gear_;
    else if (gear_ > 1 && kmh < bottom - band * (1.0f - kShiftDown)) --gear_;
    rpmShare_ = eng::Mathf::Clamp01((kmh - band * static_cast<float>(gear_ - 1)) / band);
}

void CarController::FixedUpdate() {
    eng::Rigidbody* body = rigidbody();
    if (!body) return;
    ReadInput();
    forwardVelocity_ = body->localVelocity().z;
    speed_ = std::fabs(forwardVelocity_) * kMsToKmh;
    currentSpeed = speed_;

    // Reverse: brake held with the car at rest backs it up; gas at rest goes forward again.
    if (VehicleSettings::Of(*this).automaticReverse) {
        // Each switch needs the car nearly stopped or already rolling the wanted way, so the
        // pedals do not swap roles while it still moves fast in the other direction.
        if (!reversing_ && brakeIn_ > 0.1f && gasIn_ < 0.1f && forwardVelocity_ < kAtRest) reversing_ = true;
        else if (reversing_ && gasIn_ > 0.1f && forwardVelocity_ > -kAtRest) reversing_ = false;
    }
    if (reversing_) gear_ = 1;
    else ShiftGears(speed_);

    ApplyToWheels(eng::Time::fixedDeltaTime);

    // Grows with the square of speed: a downforce of 1.2 at 20 m/s presses with 480 N.
    if (downforce > 0.0f) body->AddForce(-transform().up() * (downforce * forwardVelocity_ * forwardVelocity_));
    const float maxSpin = VehicleSettings::Of(*this).maxAngularVelocity;
    const eng::Vec3 w = body->angularVelocity();
    // Rescaling the unit vector limits the rate but keeps the spin axis; a limit of 0 or less
    // turns the cap off.
    if (maxSpin > 0.0f && glm::length(w) > maxSpin) body->SetAngularVelocity(glm::normalize(w) * maxSpin);
}

void CarController::ApplyToWheels(float dt) {
    int driven = 0;
    for (const CarWheel& w : wheels_) driven += (w.drives && w.collider) ? 1 : 0;
    // Engine torque is shared, so 3200 over two driven wheels is 1600 each, while brake torque
    // goes to each wheel in full. Wheels whose collider is gone are not counted.
    const float perWheel = driven > 0 ? 1.0f / static_cast<float>(driven) : 0.0f;

    float drive = 0.0f, brake = 0.0f;
    if (reversing_) {
        // In reverse the pedals swap: brake drives backwards at 45% of engine torque, and gas
        // slows the car.
        if (speed_ < maxReverseSpeed) drive = -brakeIn_ * engineTorque * 0.45f;
        brake = gasIn_ * brakeTorque;
    } else {
        // Higher gears pull less: 1 in first, about 0.74 in second, about 0.42 in fifth.
        const float gearShare = 1.0f / (1.0f + 0.35f * static_cast<float>(gear_ - 1));
        if (speed_ < maxSpeed) drive = gasIn_ * engineTorque * gearShare * TorqueShare(torqueCurveLow_, rpmShare_);
        brake = brakeIn_ * brakeTorque;
    }

    const float speedShare = eng::Mathf::Clamp01(speed_ / std::max(1.0f, maxSpeed));
    const float lock = eng::Mathf::Lerp(lowSpeedSteerAngle, highSpeedSteerAngle, speedShare);
    steerAngle_ = eng::Mathf::MoveTowards(steerAngle_, steerIn_ * lock, steerSpeed * dt);

    for (const CarWheel& w : wheels_) {
        eng::WheelCollider* c = w.collider.get();
        if (!c) continue;
        float wheelBrake = brake;
        if (w.handbrake && handbrakeIn_) wheelBrake += handbrakeTorque;
        // Also true with gas held at maxSpeed, where drive is cut, so engine braking acts there
        // too. At 0.5 km/h and below it lets go.
        const bool coasting = std::fabs(drive) < 1e-3f && wheelBrake <= 0.0f;
        if (w.drives && coasting && speed_ > 0.5f) wheelBrake = engineBraking;
        c->motorTorque = w.drives ? drive * perWheel : 0.0f;
        c->brakeTorque = wheelBrake;
        c->steerAngle = w.steers ? steerAngle_ : 0.0f;
    }
}

// Poses are copied in world space, so a model need not be a child of its collider; a wheel without
// a model is passed over.
void CarController::Update() {
    for (const CarWheel& w : wheels_) {
        eng::WheelCollider* c = w.collider.get();
        eng::Transform* m = w.model.get();
        if (!c || !m) continue;
        eng::Vec3 p;
        eng::Quat q;
        c->GetWorldPose(p, q);
        m->SetPositionAndRotation(p, q);
    }
}

}  // namespace vehicle
