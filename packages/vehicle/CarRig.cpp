/*
 * Turns an object and a set of dimensions into a car: body and controller first, then one child
 * per wheel, tuned and handed to the controller with its roles. The preset goes on last, once the
 * controller knows its wheels.
 */
#include "packages/vehicle/CarRig.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/CarController.h"

namespace vehicle {

CarController& BuildCarRig(eng::GameObject& car, const CarLayout& layout) {
    // An existing Rigidbody is kept, but the box, controller and wheels are added on each call, so
    // build an object once.
    auto& body = car.GetComponent<eng::Rigidbody>() ? *car.GetComponent<eng::Rigidbody>() : car.AddComponent<eng::Rigidbody>();
    body.SetAngularDrag(0.3f);
    auto& shell = car.AddComponent<eng::BoxCollider>();
    shell.SetSize(layout.bodySize);
    shell.SetCenter({0, layout.bodyLift, 0});
    auto& controller = car.AddComponent<CarController>();

    struct Corner {
        const char* name;
        float x, z;
        bool front;
    };
    // Half sizes, because the wheels sit either side of the pivot: a track of 1.64 gives x = -0.82
    // and 0.82.
    const float hx = layout.track * 0.5f, hz = layout.wheelbase * 0.5f;
    const Corner corners[] = {{"WheelFL", -hx, hz, true}, {"WheelFR", hx, hz, true}, {"WheelRL", -hx, -hz, false},
                              {"WheelRR", hx, -hz, false}};
    for (const Corner& c : corners) {
        eng::GameObject& w = eng::GameObject::Create(c.name, car.transform());
        w.transform().SetLocalPosition({c.x, 0, c.z});
        auto& wheel = w.AddComponent<eng::WheelCollider>();
        wheel.SetRadius(layout.wheelRadius);
        wheel.SetSuspensionDistance(layout.suspensionDistance);
        eng::JointSpring s;
        s.spring = layout.spring;
        s.damper = layout.damper;
        wheel.SetSuspensionSpring(s);
        controller.AddWheel(wheel, c.front, layout.allWheelDrive || !c.front, !c.front);
    }
    controller.SetHandlingPreset(layout.handlingPreset);
    return controller;
}

}  // namespace vehicle
