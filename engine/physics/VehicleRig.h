// The ray-cast suspension of one car: a Bullet raycast vehicle on the car's Rigidbody with one
// wheel per WheelCollider below it. Rebuilt whenever a wheel joins or leaves; its rays see only
// solid colliders of other bodies and scenery, on layers the car's layer collides with.
#pragma once

#include <memory>
#include <vector>

class btRaycastVehicle;
struct btVehicleRaycaster;

namespace eng {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;

class VehicleRig {
public:
    VehicleRig(PhysicsWorld& world, Rigidbody& body);
    ~VehicleRig();
    VehicleRig(const VehicleRig&) = delete;
    VehicleRig& operator=(const VehicleRig&) = delete;

    void Add(WheelCollider& w);
    void Remove(WheelCollider& w);
    bool empty() const { return wheels_.empty(); }
    /// Pushes torques and steering to the suspension; rebuilds first if the wheels changed.
    void PreStep(float dt);
    /// Reads back contact, roll and pose per wheel and moves each wheel's sensor.
    void PostStep(float dt);

private:
    void Rebuild();

    PhysicsWorld& world_;
    Rigidbody& body_;
    std::vector<WheelCollider*> wheels_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    bool dirty_ = true;
};

}  // namespace eng
