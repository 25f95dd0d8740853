/*
 * Builds the static scenery and the loose cones from generated meshes. What is drawn and what is
 * solid are separate: the ground and ramps get hand-placed box colliders on child objects, and the
 * road has none. The dimensions come from the layout constants, so the road, ramps and cones move
 * together when those change.
 */
#include "content/garage/GarageTrack.h"

#include "content/garage/GarageLayout.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureGen.h"

#include <cmath>

namespace content::garage {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;
using eng::Vec3;

// Makes a drawn object without a collider; callers add physics themselves. The mesh and material
// are shared, so changing a material later affects each object that was given it.
eng::GameObject& Visual(const char* name, eng::MeshPtr mesh, eng::MaterialPtr material, const Vec3& at,
                        const Vec3& euler = Vec3(0)) {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles(euler);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetSharedMaterial(std::move(material));
    return go;
}

void Ground() {
    auto grass = eng::Material::Create(Color::White(), "Grass");
    grass->texture = eng::TextureGen::Grid(256, 4, {0.30f, 0.48f, 0.26f}, {0.38f, 0.58f, 0.32f}, 2);
    grass->textureScale = {60, 60};
    eng::GameObject& g = Visual("Ground", MeshBuilder().Plane({500, 500}).Build("GarageGround"), grass, {0, 0, 0});
    g.GetComponent<eng::MeshRenderer>()->isStatic = true;
    g.GetComponent<eng::MeshRenderer>()->castShadows = false;
    eng::GameObject& floor = eng::GameObject::Create("GroundCollider", g.transform());
    // The box is 1 thick and centred half a unit down, which puts its top at y = 0, level with the
    // drawn plane.
    floor.transform().SetLocalPosition({0, -0.5f, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({500, 1, 500});
}

// The road is drawn only: it lies flat on the ground, so the ground's collider carries the car.
void LoopRoad() {
    const Color asphalt{0.22f, 0.22f, 0.24f}, line{0.95f, 0.95f, 0.9f}, kerbA{0.9f, 0.15f, 0.1f}, kerbB{0.95f, 0.95f, 0.95f};
    MeshBuilder b;
    const float w = kRoadWidth, len = kStraightHalfLength * 2.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kStraightX;
        // The slab's top is at 0.04. The dashes reach 0.05 and the kerbs 0.08, so the surfaces
        // never coincide and flicker.
        b.Box({w, 0.04f, len}, asphalt, Pose({x, 0.02f, 0}));
        // Each dash is 3 long and they start every 8, leaving gaps of 5. The first is centred at
        // -57, so it begins exactly at the end of the straight, and the last is at 55.
        for (float z = -kStraightHalfLength + 3.0f; z < kStraightHalfLength; z += 8.0f)
            b.Box({0.25f, 0.05f, 3.0f}, line, Pose({x, 0.025f, z}));  // centre dashes
        // Kerb blocks are 2 long and start every 4, just outside the road's edge. The colour
        // follows the block's number: z = -60 gives 40 / 4 = 10, even and white; z = -56 gives 11,
        // odd and red.
        for (float z = -kStraightHalfLength; z < kStraightHalfLength; z += 4.0f)
            for (float edge : {-1.0f, 1.0f})
                b.Box({0.6f, 0.08f, 2.0f}, (static_cast<int>((z + 100) / 4) % 2) ? kerbA : kerbB,
                      Pose({x + edge * (w * 0.5f + 0.3f), 0.04f, z + 1.0f}));
    }
    // The bends: segments of a half circle at each end, overlapping a little so no seam shows.
    const float r = kStraightX;
    // The arc's share per segment on the centre line is PI * 35 / 24, about 4.58; the extra 0.6
    // makes each box about 5.18 long.
    const float segLen = eng::Mathf::PI * r / static_cast<float>(kBendSegments) + 0.6f;
    for (float end : {-1.0f, 1.0f}) {
        for (int i = 0; i < kBendSegments; ++i) {
            // Takes the angle at the middle of each segment, from 3.75 degrees for the first to
            // 176.25 for the last. The bend thus runs from the right straight to the left one, and
            // `end` mirrors it for the near side.
            const float a = (static_cast<float>(i) + 0.5f) / static_cast<float>(kBendSegments) * eng::Mathf::PI;
            const float x = r * std::cos(a), z = end * (kStraightHalfLength + r * std::sin(a));
            // The direction of travel is the derivative of the position, (-sin a, end * cos a),
            // turned into a yaw measured from +z. The first far segment gets -3.75 degrees, almost
            // in line with the straight.
            const float heading = std::atan2(-std::sin(a), end * std::cos(a)) * eng::Mathf::Rad2Deg;  // along the bend
            // Raised 0.001 above the straights, so the two do not share a surface where they
            // overlap.
            b.Box({w, 0.04f, segLen}, asphalt, Pose({x, 0.021f, z}, {0, heading, 0}));
        }
    }
    eng::GameObject& road = Visual("LoopRoad", b.Build("LoopRoad"), eng::Material::Create(Color::White(), "Road"), {0, 0, 0});
    road.GetComponent<eng::MeshRenderer>()->isStatic = true;
    road.GetComponent<eng::MeshRenderer>()->castShadows = false;
}

void Ramps() {
    // For a rise of 1.4 over 10 the angle is about 8 degrees and the slope about 10.1 long,
    // slightly more than the ramp's ground length.
    const float angle = std::atan2(kRampHeight, kRampLength) * eng::Mathf::Rad2Deg;
    const float slope = std::sqrt(kRampLength * kRampLength + kRampHeight * kRampHeight);
    auto paint = eng::Material::Create(Color::White(), "Ramp");
    paint->texture = eng::TextureGen::Stripes(64, 6, {0.95f, 0.75f, 0.1f}, {0.15f, 0.15f, 0.15f});
    const eng::MeshPtr mesh = MeshBuilder().Wedge({6.0f, kRampHeight, kRampLength}).Build("Ramp");
    for (float z : kRampZ) {
        // Driven toward -z on the left straight: the wedge rises toward -z, so it is turned round.
        eng::GameObject& ramp = Visual("Ramp", mesh, paint, {-kStraightX, kRampHeight * 0.5f, z}, {0, 180, 0});
        eng::GameObject& surface = eng::GameObject::Create("RampSurface", ramp.transform());
        // The child turns with the ramp, so this tilt is in the wedge's own frame, where the slope
        // rises towards +z. Negative pitch lifts that end.
        surface.transform().SetLocalEulerAngles({-angle, 0, 0});
        // Sinks the 0.2 thick box by half its thickness, so its top face, not its middle, follows
        // the drawn slope.
        surface.transform().SetLocalPosition({0, -0.1f, 0});
        surface.AddComponent<eng::BoxCollider>().SetSize({6.0f, 0.2f, slope});
    }
}

void Cones() {
    const eng::MeshPtr mesh = MeshBuilder()
                                  .Cone(0.28f, 0.75f, {1.0f, 0.45f, 0.05f}, Pose({0, 0.375f, 0}), 12)
                                  .Box({0.62f, 0.05f, 0.62f}, {0.15f, 0.15f, 0.15f}, Pose({0, 0.025f, 0}))
                                  .Build("Cone");
    auto paint = eng::Material::Create(Color::White(), "Cone");
    auto cone = [&](const Vec3& at) {
        eng::GameObject& c = Visual("Cone", mesh, paint, at);
        auto& box = c.AddComponent<eng::BoxCollider>();
        box.SetSize({0.5f, 0.75f, 0.5f});
        // The cone's origin is at its base, so the box is lifted by half its height to stand on
        // the ground.
        box.SetCenter({0, 0.375f, 0});
        c.AddComponent<eng::Rigidbody>().SetMass(4.0f);
    };
    // Alternates 2.5 to either side of the centre line, 9 apart: the first is at x = 32.5, z = 5
    // and the last at x = 37.5, z = 50.
    for (int i = 0; i < 6; ++i) cone({kStraightX + ((i % 2) ? 2.5f : -2.5f), 0, 5.0f + 9.0f * static_cast<float>(i)});  // slalom
    for (int i = 0; i < 8; ++i) {  // the apex of the far bend
        // Sweeps from 45 to 123.75 degrees in steps of 11.25, at radius 28, one unit inside the
        // road's inner edge.
        const float a = (0.25f + 0.0625f * static_cast<float>(i)) * eng::Mathf::PI;
        const float r = kStraightX - kRoadWidth * 0.5f - 1.0f;
        cone({r * std::cos(a), 0, kStraightHalfLength + r * std::sin(a)});
    }
}

}  // namespace

void BuildTrack() {
    Ground();
    LoopRoad();
    Ramps();
    Cones();
}

}  // namespace content::garage
