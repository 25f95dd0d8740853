// Pieces shared by the vehicle prefabs: wheels with their colliders, the body's box and rigid body.
#pragma once

#include "content/bodies/BodyKit.h"

#include <initializer_list>

namespace content::VehicleKit {

/// Wheels named "WheelFL", "WheelFR", "WheelRL", "WheelRR" (front first) at `x` either side,
/// front at `frontZ`, rear at `rearZ`, hubs at `y`; each carries a WheelCollider and a tyre.
void AddWheels(eng::GameObject& root, float x, float frontZ, float rearZ, float y, float radius, const SkinMaterials& m);
/// A box collider of `size` centred at `center` and a rigid body of `mass` kilograms.
void AddBody(eng::GameObject& root, const eng::Vec3& size, const eng::Vec3& center, float mass, bool gravity = true);

}  // namespace content::VehicleKit
