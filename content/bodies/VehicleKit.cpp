/*
 * Gives a vehicle root its physics and its visible wheels. AddWheels hangs four collider objects
 * under the root, each with a tyre mesh as its child, and AddBody puts the box and rigid body on
 * the root itself.
 */
#include "content/bodies/VehicleKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"

#include <map>

namespace content::VehicleKit {

void AddWheels(eng::GameObject& root, float x, float frontZ, float rearZ, float y, float radius, const SkinMaterials& m) {
    // Tyres are shared between vehicles whose radius is exactly equal; the material comes from the
    // caller, so colours can still differ.
    static std::map<float, eng::MeshPtr> tyres;
    eng::MeshPtr& tyre = tyres[radius];
    if (!tyre) {
        eng::MeshBuilder b;
        // The quarter turn about Z lays the cylinder's axis along X, the axle. At radius 0.4 the
        // tyre is 0.32 wide and the cap 0.34, so the cap shows on both faces.
        b.Cylinder(radius, radius * 0.8f, eng::Color::White(), eng::Pose({0, 0, 0}, {0, 0, 90}), 14);
        b.NewSubMesh();
        b.Cylinder(radius * 0.55f, radius * 0.85f, eng::Color::White(), eng::Pose({0, 0, 0}, {0, 0, 90}), 10);  // hub cap
        tyre = b.Build("Tyre");
    }
    const struct {
        const char* name;
        float x, z;
    } wheels[] = {{"WheelFL", -x, frontZ}, {"WheelFR", x, frontZ}, {"WheelRL", -x, rearZ}, {"WheelRR", x, rearZ}};
    for (const auto& w : wheels) {
        eng::GameObject& go = BodyKit::Point(w.name, root.transform(), {w.x, y, w.z});
        auto& wc = go.AddComponent<eng::WheelCollider>();
        wc.SetRadius(radius);
        wc.SetSuspensionDistance(0.25f);
        BodyKit::Part("Tyre", go.transform(), tyre, {m.dark, m.secondary});
    }
}

void AddBody(eng::GameObject& root, const eng::Vec3& size, const eng::Vec3& center, float mass, bool gravity) {
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(gravity);
    // Nothing pulls a weightless body to rest on the ground, so drag makes it lose speed once it
    // is no longer pushed.
    if (!gravity) body.SetDrag(0.5f);
}

}  // namespace content::VehicleKit
