/*
 * Assembles a robot from a tree of separate meshes, so that turning one joint carries everything
 * below it. Skin proportions become lengths, the lengths shape a cached mesh set, and Build hangs
 * those meshes under the root with the caller's materials. The same lengths must feed both meshes
 * and joint offsets, otherwise limbs would separate at the joints. Materials and game objects
 * belong to each robot, while the meshes are shared.
 */
#include "content/bodies/RobotRig.h"

#include "engine/render/MeshBuilder.h"

#include <map>

namespace content::RobotRig {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::MeshPtr;
using eng::Vec3;

/// Sizes of the standard rig, metres.
struct Dims {
    float thigh = 0.95f, shin = 0.9f, foot = 0.25f;
    float hipWidth = 0.34f, pelvisHeight = 0.35f;
    float chest = 1.25f, chestWidth = 1.3f, chestDepth = 0.8f;
    float head = 0.55f;
    float upperArm = 0.85f, forearm = 0.8f, hand = 0.3f;
    float limb = 0.21f;  // limb radius
    // Less the 0.21 limb radius this is 0.64, just inside the chest's half width of 0.65, so a
    // standard arm touches the torso's side.
    float shoulderX = 0.85f;
};

// Height stretches only the five long parts; foot, pelvis, head and hand keep their size. A height
// of 1.2 therefore stands 4.79 m tall, not 1.2 times the standard 4.17 m.
Dims DimsOf(const CharacterSkin& s) {
    Dims d;
    const float h = s.height;
    for (float* v : {&d.thigh, &d.shin, &d.chest, &d.upperArm, &d.forearm}) *v *= h;
    d.limb *= s.bulk;
    d.chestWidth *= s.shoulders;
    d.chestDepth *= s.bulk;
    d.shoulderX *= s.shoulders;
    d.hipWidth *= s.bulk;
    return d;
}

/// Part meshes of one silhouette; slot 0 is painted primary, slot 1 secondary, slot 2 glow.
struct PartMeshes {
    MeshPtr pelvis, chest, head, upperArm, forearm, hand, thigh, shin, foot, pad;
};

// Each NewSubMesh call starts the next material slot, so the order of shapes here must match the
// material lists in Build. Torso, head, hand and limb meshes have their origin at the joint they
// turn about, not at their middle.
PartMeshes MakeMeshes(const CharacterSkin& s, const Dims& d) {
    PartMeshes m;
    const Color w = Color::White();
    m.pelvis = MeshBuilder().Box({d.hipWidth * 2.6f, d.pelvisHeight, d.chestDepth * 0.8f}).Build("Pelvis");
    {
        MeshBuilder b;
        b.RoundedBox({d.chestWidth, d.chest, d.chestDepth}, 0.12f, w, eng::Pose({0, d.chest * 0.5f, 0}));
        b.NewSubMesh();
        b.Box({d.chestWidth * 0.7f, d.chest * 0.3f, 0.1f}, w, eng::Pose({0, d.chest * 0.62f, d.chestDepth * 0.5f}));  // chest plate
        b.Box({d.chestWidth * 0.75f, 0.25f, d.chestDepth * 0.7f}, w, eng::Pose({0, -0.02f, 0}));                    // waist
        b.NewSubMesh();
        b.Sphere(0.12f, w, eng::Pose({0, d.chest * 0.62f, d.chestDepth * 0.5f + 0.06f}), 8, 6);                   // core light
        m.chest = b.Build("Chest");
    }
    {
        MeshBuilder b;
        b.RoundedBox({d.head, d.head * 0.9f, d.head}, 0.1f, w, eng::Pose({0, d.head * 0.45f, 0}));
        b.NewSubMesh();
        b.Box({d.head * 0.25f, d.head * 0.2f, d.head * 0.9f}, w, eng::Pose({0, d.head * 0.95f, 0}));  // crest
        if (s.antenna)
            for (float side : {-1.0f, 1.0f})
                b.Cone(0.06f, 0.45f, w, eng::Pose({side * d.head * 0.4f, d.head * 1.05f, 0}, {0, 0, -side * 15.0f}), 6);
        b.NewSubMesh();
        b.Box({d.head * 0.8f, d.head * 0.16f, 0.06f}, w, eng::Pose({0, d.head * 0.55f, d.head * 0.5f}));  // visor
        m.head = b.Build("Head");
    }
    // The limb hangs down from its origin, so rotating the part swings it about its upper joint.
    // The capsule is one radius longer than the bone and overlaps both joints, which hides gaps
    // when the limb bends.
    auto limb = [&](float len, float radius, const char* name) {
        MeshBuilder b;
        b.Capsule(radius, len + radius, w, eng::Pose({0, -len * 0.5f, 0}), 10, 3);
        b.NewSubMesh();
        b.Sphere(radius * 1.15f, w, eng::Mat4(1), 10, 6);  // joint
        return b.Build(name);
    };
    m.upperArm = limb(d.upperArm, d.limb, "UpperArm");
    m.forearm = limb(d.forearm, d.limb * 0.9f, "Forearm");
    m.thigh = limb(d.thigh, d.limb * 1.2f, "Thigh");
    m.shin = limb(d.shin, d.limb * 1.05f, "Shin");
    {
        MeshBuilder b;
        b.RoundedBox({d.hand, d.hand * 1.1f, d.hand * 0.8f}, 0.05f, w, eng::Pose({0, -d.hand * 0.55f, 0}));
        m.hand = b.Build("Hand");
    }
    {
        MeshBuilder b;
        b.RoundedBox({d.limb * 2.4f, d.foot, 0.75f}, 0.06f, w, eng::Pose({0, -d.foot * 0.5f, 0.15f}));
        m.foot = b.Build("Foot");
    }
    if (s.shoulderPads) m.pad = MeshBuilder().RoundedBox({0.7f, 0.35f, 0.8f}, 0.1f).Build("ShoulderPad");
    return m;
}

/// Meshes per silhouette, shared by every robot of that look.
const PartMeshes& MeshesFor(const CharacterSkin& s) {
    // The key is the skin's address, not its contents: a skin must stay alive and unchanged after
    // first use, and an equal copy elsewhere gets its own meshes. Map entries don't move, so
    // returned references stay valid as more are added.
    static std::map<const CharacterSkin*, PartMeshes> cache;
    auto it = cache.find(&s);
    if (it == cache.end()) it = cache.emplace(&s, MakeMeshes(s, DimsOf(s))).first;
    return it->second;
}

}  // namespace

float Build(eng::GameObject& root, const CharacterSkin& skin, const SkinMaterials& mat) {
    using BodyKit::Part;
    using BodyKit::Point;
    const Dims d = DimsOf(skin);
    const PartMeshes& m = MeshesFor(skin);
    const std::vector<eng::MaterialPtr> paint{mat.primary, mat.secondary, mat.glow};
    // Foot, shin and thigh stacked: 0.25 + 0.9 + 0.95 puts the standard pelvis at 2.1 m.
    const float hip = d.foot + d.shin + d.thigh;

    auto& pelvis = Part("Pelvis", root.transform(), m.pelvis, {mat.secondary}, {0, hip, 0});
    auto& torso = Part("Torso", pelvis.transform(), m.chest, paint, {0, d.pelvisHeight * 0.5f + 0.1f, 0});
    Part("Head", torso.transform(), m.head, {mat.primary, mat.accent, mat.glow}, {0, d.chest + 0.05f, 0});
    // The chest's front face is at half its depth, so on the standard rig this point floats 1 m
    // ahead of it.
    Point("MagnetPos", torso.transform(), {0, d.chest * 0.5f, d.chestDepth + 0.6f});
    for (float side : {-1.0f, 1.0f}) {
        // Side and suffix must spell the path constants in the header exactly, because clips find
        // joints by those paths. Left is negative X.
        const std::string s = side < 0 ? "Left" : "Right";
        auto& upper = Part(s + "UpperArm", torso.transform(), m.upperArm, {mat.secondary, mat.dark}, {side * d.shoulderX, d.chest - 0.2f, 0});
        if (m.pad) Part(s + "ShoulderPad", upper.transform(), m.pad, {mat.accent}, {side * 0.05f, 0.12f, 0});
        auto& fore = Part(s + "Forearm", upper.transform(), m.forearm, {mat.primary, mat.dark}, {0, -d.upperArm, 0});
        auto& hand = Part(s + "Hand", fore.transform(), m.hand, {mat.secondary}, {0, -d.forearm, 0});
        Point(s + "Gun", hand.transform(), {0, -d.hand * 0.6f, d.hand * 0.6f});
        if (side > 0) Point("Hammer", hand.transform(), {0, -d.hand * 0.7f, 0});

        auto& thigh = Part(s + "Thigh", pelvis.transform(), m.thigh, {mat.secondary, mat.dark}, {side * d.hipWidth, -0.05f, 0});
        auto& shin = Part(s + "Shin", thigh.transform(), m.shin, {mat.primary, mat.dark}, {0, -d.thigh, 0});
        Part(s + "Foot", shin.transform(), m.foot, {mat.secondary}, {0, -d.shin, 0});
    }
    // Adds up the same offsets used above, to the top of the head box: 2.1 + 0.275 + 1.25 + 0.05 +
    // 0.495 = 4.17 m. Crest and antennas rise above this and aren't counted.
    return hip + d.pelvisHeight * 0.5f + 0.1f + d.chest + 0.05f + d.head * 0.9f;
}

}  // namespace content::RobotRig
