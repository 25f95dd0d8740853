// A flat test ground and a car on it, for the vehicle tests.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/CarRig.h"

namespace vehicle::test {

inline eng::GameObject& Ground() {
    eng::GameObject& g = eng::GameObject::Create("Ground");
    g.transform().SetPosition({0, -0.5f, 0});
    g.AddComponent<eng::BoxCollider>().SetSize({600, 1, 600});
    return g;
}

inline CarController& Car(const char* name, const eng::Vec3& at, int preset = 0) {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(at);
    CarLayout layout;
    layout.handlingPreset = preset;
    return BuildCarRig(go, layout);
}

}  // namespace vehicle::test
