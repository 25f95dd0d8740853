/*
 * Builds the desert's solid world under a single root and returns references to the parts that are
 * switched or used later. The entrance marker, the boss, the exit device and the exit mummies are
 * finished first and then made inactive, so the mission starts with only the first mummies
 * showing; the lab door waits with its animator disabled. The level manager on the root lists the
 * first mummies, the boss and the exit mummies, in that order.
 */
#include "content/desert/DesertArea.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/Pickups.h"
#include "content/bodies/Spin.h"
#include "content/city/Layers.h"
#include "content/desert/DesertPlan.h"
#include "content/desert/Mummies.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviours/doorSoundHandler.h"
#include "game/levelflow/LevelManager.h"
#include "game/modes/TeleportationEnabler.h"

#include <memory>

namespace content {
namespace {

namespace P = DesertPlan;
using eng::Color;
using eng::Vec3;

constexpr Color kSand{0.86f, 0.72f, 0.46f};
constexpr Color kDune{0.9f, 0.76f, 0.5f};
constexpr Color kStone{0.7f, 0.6f, 0.45f};
constexpr Color kLabWall{0.52f, 0.56f, 0.6f};
constexpr Color kLabTrim{0.25f, 0.85f, 0.55f};

// White leaves the colours to the mesh, so one material can serve pieces of several colours, as
// the lab's walls and trim do.
eng::MaterialPtr Paint(const char* name) {
    return eng::Material::Create(Color::White(), name);
}

/// A static solid of `size` centred `at` (world), drawn with `mesh` (or a plain box of it).
eng::GameObject& Solid(const char* name, eng::Transform& parent, const Vec3& at, const Vec3& size, eng::MeshPtr mesh,
                       const eng::MaterialPtr& paint, const char* tag = "Building", int layer = Layers::Building) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    go.tag = tag;
    go.layer = layer;
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetSharedMaterial(paint);
    // The collider follows the given size and never looks at the mesh, so a mesh may be larger
    // than what can be touched, as with the sand, the column bases and the roof trim.
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    return go;
}

eng::MeshPtr BoxMesh(const Vec3& size, const Color& c) {
    eng::MeshBuilder b;
    b.Box(size, c);
    return b.Build("DesertBox");
}

void Ground(eng::Transform& root) {
    // The sand runs on past the dunes, so the desert has no edge in view.
    const float side = P::kHalfSize * 2.0f;
    eng::MeshBuilder sand;
    // The drawn plane is 1300 on a side (520 * 2.5), while the collider passed below is 520, so
    // the outer sand is only scenery.
    sand.Plane({side * 2.5f, side * 2.5f}, kSand, eng::Mat4(1), 8);
    eng::GameObject& ground = Solid("Sand", root, P::At({0, 0, 0}), {side, 1, side}, sand.Build("Sand"), Paint("Sand"),
                                    "Ground", Layers::Ground);
    // The box is 1 high; lowering its centre by half puts its top level with the drawn sand. Left
    // centred, it would hold everything half a unit above it.
    ground.GetComponent<eng::BoxCollider>()->SetCenter({0, -0.5f, 0});
    // Dunes all round the edge, each a long low mound, with a wall inside them that keeps the
    // player on the sand.
    eng::MeshBuilder dunes;
    // The remainders scatter the sizes without random numbers, so each build gives the same ring.
    // Radius runs from 230 to 248, length from 40 to 64 and height from 8 to 16; for i = 1 they
    // are 248, 53 and 15.
    for (int i = 0; i < 28; ++i) {
        const float a = static_cast<float>(i) / 28.0f * 6.2832f;
        const float r = P::kHalfSize - 30.0f + static_cast<float>((i * 37) % 19);
        const Vec3 at{std::cos(a) * r, 0, std::sin(a) * r};
        const float w = 40.0f + static_cast<float>((i * 13) % 25), h = 8.0f + static_cast<float>((i * 7) % 9);
        // A unit sphere centred at ground level and stretched: its lower half is buried, so h is
        // the height seen. The factor 57.3 turns radians into degrees.
        dunes.Sphere(1.0f, kDune, eng::Pose(at, {0, -a * 57.3f, 0}, {w * 0.5f, h, w * 0.3f}), 14, 8);
    }
    eng::GameObject& d = eng::GameObject::Create("Dunes", root);
    d.transform().SetPosition(P::kOrigin);
    auto& dr = d.AddComponent<eng::MeshRenderer>();
    dr.mesh = dunes.Build("Dunes");
    dr.SetSharedMaterial(Paint("Dunes"));
    const float wall = P::kHalfSize - 45.0f;
    // Sides 0 and 1 lie at +Z and -Z and run along X; 2 and 3 lie at +X and -X and run along Z.
    // Having no renderer, the walls can't be seen. They stand 215 from the centre, so anything the
    // player must reach has to lie closer than that on both axes.
    for (int s = 0; s < 4; ++s) {
        const bool alongX = s < 2;
        const float sign = s % 2 == 0 ? 1.0f : -1.0f;
        eng::GameObject& w = eng::GameObject::Create("DuneWall", d.transform());
        w.transform().SetLocalPosition(alongX ? Vec3{0, 4, sign * wall} : Vec3{sign * wall, 4, 0});
        w.AddComponent<eng::BoxCollider>().SetSize(alongX ? Vec3{wall * 2, 8, 2} : Vec3{2, 8, wall * 2});
    }
}

void Ruins(eng::Transform& root) {
    static const auto stone = Paint("Ruins");
    struct Column {
        Vec3 at;
        float height;
    };
    const Column columns[] = {{{-60, 0, -20}, 9}, {{-52, 0, -20}, 5}, {{-44, 0, -20}, 8}, {{-60, 0, -4}, 3},
                              {{66, 0, 30}, 10},  {{74, 0, 30}, 6},   {{66, 0, 44}, 4},   {{-90, 0, 70}, 7}};
    for (const Column& c : columns) {
        eng::MeshBuilder b;
        b.Cylinder(1.4f, c.height, kStone, eng::Pose({0, 0, 0}), 10);
        // Shaft and base are centred on the object, which is raised by half the height. For a
        // height of 9 the base sits at -4.1 and spans -4.5 to -3.7, so its underside meets the
        // sand.
        b.Box({3.4f, 0.8f, 3.4f}, kStone, eng::Pose({0, -c.height * 0.5f + 0.4f, 0}));
        Solid("RuinColumn", root, P::At(c.at + Vec3{0, c.height * 0.5f, 0}), {2.8f, c.height, 2.8f}, b.Build("Column"),
              stone);
    }
    struct Wall {
        Vec3 at, size;
    };
    const Wall walls[] = {{{-100, 0, -35}, {24, 5, 2}}, {{-122, 0, -25}, {2, 3.5f, 18}}, {{90, 0, -40}, {16, 4, 2}},
                          {{-30, 0, 70}, {2, 3, 14}}};
    for (const Wall& w : walls)
        Solid("RuinWall", root, P::At(w.at + Vec3{0, w.size.y * 0.5f, 0}), w.size, BoxMesh(w.size, kStone), stone);
}

/// The laboratory: walls round a hall, a doorway in the south wall closed by a panel that
/// slides up when its animator is enabled.
eng::Ref<eng::Animator> Laboratory(eng::Transform& root) {
    static const auto paint = Paint("Lab");
    const Vec3 c = P::At(P::kLab), s = P::kLabSize;
    const float t = 1.5f, door = 10.0f;
    Solid("LabBack", root, c + Vec3{0, s.y * 0.5f, s.z * 0.5f}, {s.x, s.y, t}, BoxMesh({s.x, s.y, t}, kLabWall), paint);
    for (float x : {-1.0f, 1.0f})
        Solid("LabSide", root, c + Vec3{x * s.x * 0.5f, s.y * 0.5f, 0}, {t, s.y, s.z}, BoxMesh({t, s.y, s.z}, kLabWall),
              paint);
    // What the 10-wide doorway leaves of the 44-wide front is split in two: each half is 17 wide
    // and centred at 13.5, so it spans 5 to 22 from the middle.
    const float half = (s.x - door) * 0.5f;
    for (float x : {-1.0f, 1.0f})
        Solid("LabFront", root, c + Vec3{x * (door * 0.5f + half * 0.5f), s.y * 0.5f, -s.z * 0.5f}, {half, s.y, t},
              BoxMesh({half, s.y, t}, kLabWall), paint);
    // The lintel is 4 high and fills 10 to 14, leaving an opening 10 high. The door panel's height
    // subtracts the same 4, so the two numbers must change together.
    Solid("LabLintel", root, c + Vec3{0, s.y - 2.0f, -s.z * 0.5f}, {door, 4, t}, BoxMesh({door, 4, t}, kLabWall), paint);
    eng::MeshBuilder roof;
    roof.Box({s.x + 2, 1.0f, s.z + 2}, kLabWall);
    roof.Box({s.x + 2.2f, 0.4f, 0.6f}, kLabTrim, eng::Pose({0, -0.6f, -s.z * 0.5f - 0.8f}));
    Solid("LabRoof", root, c + Vec3{0, s.y + 0.5f, 0}, {s.x + 2, 1, s.z + 2}, roof.Build("LabRoof"), paint);

    // The door: a kinematic panel, so its collider goes up with it.
    const float doorHeight = s.y - 4.0f;
    eng::GameObject& panel = eng::GameObject::Create("LabDoorPanel", root);
    panel.layer = Layers::Building;
    panel.transform().SetPosition(c + Vec3{0, doorHeight * 0.5f, -s.z * 0.5f});
    eng::MeshBuilder pb;
    pb.Box({door, doorHeight, 0.8f}, {0.3f, 0.33f, 0.36f});
    for (float y : {-3.0f, 0.0f, 3.0f}) pb.Box({door - 1, 0.3f, 0.9f}, kLabTrim, eng::Pose({0, y, 0}));
    auto& pr = panel.AddComponent<eng::MeshRenderer>();
    pr.mesh = pb.Build("LabDoor");
    pr.SetSharedMaterial(paint);
    panel.AddComponent<eng::BoxCollider>().SetSize({door, doorHeight, 0.8f});
    panel.AddComponent<eng::Rigidbody>().SetKinematic(true);
    auto controller = std::make_shared<eng::AnimatorController>();
    // Taken after the panel is placed, because the clip's keys hold full local positions, not
    // offsets. The door rises 10 - 0.5 = 9.5, so its lower edge stays half a unit below the
    // lintel.
    const Vec3 closed = panel.transform().localPosition();
    controller->AddState("Open", eng::ClipBuilder("LabDoorOpen")
                                     .Key("", 0, closed)
                                     .Key("", 2.5f, closed + Vec3{0, doorHeight - 0.5f, 0}, eng::Ease::EaseInOut)
                                     .Event(0.0f, "PlaySound")     // the bolts let go
                                     .Event(0.2f, "PlaySound02")   // the motor hauls it up
                                     .Event(2.45f, "PlaySound01")  // it slams home at the top
                                     .Length(2.5f)
                                     .Build());
    // The door's sounds, played by its clip's events: a clank and the slam on one source, the
    // motor's whine on another so the slam does not cut it off.
    auto source = [&panel](const char* name) -> eng::AudioSource& {
        auto& a = eng::GameObject::Create(name, panel.transform()).AddComponent<eng::AudioSource>();
        a.playOnAwake = false;
        a.spatialBlend = 1.0f;
        return a;
    };
    auto& sounds = panel.AddComponent<game::doorSoundHandler>();
    sounds.audio = source("DoorClank");
    sounds.audio2 = source("DoorMotor");
    static const eng::AudioClipRef bolts = eng::ClipSynth::Click("LabDoorBolts");
    static const eng::AudioClipRef slam = eng::ClipSynth::NoiseBurst("LabDoorSlam", 0.35f, 0.3f);
    // The sweep lasts 2.3 seconds and starts at 0.2, so it ends with the clip at 2.5.
    static const eng::AudioClipRef motor = eng::ClipSynth::Sweep("LabDoorMotor", 70.0f, 140.0f, 2.3f, eng::Wave::Saw);
    sounds.sound = bolts;
    sounds.leftFoot = slam;
    sounds.sound2 = motor;
    auto& anim = panel.AddComponent<eng::Animator>();
    anim.SetController(controller);
    // Open is the only state, so an enabled animator would start raising the door at load. It
    // stays off until the holder of the returned reference turns it on.
    anim.SetEnabled(false);
    return anim;
}

/// The glowing column that marks the lab's entrance, with the door's trigger inside it.
eng::GameObject& EntranceMarker(eng::Transform& root) {
    const Vec3 front = P::At(P::kLab + Vec3{0, 0, -P::kLabSize.z * 0.5f - 4.0f});
    eng::GameObject& marker = eng::GameObject::Create("LabEntranceParticle", root);
    marker.transform().SetPosition(front);
    eng::MeshBuilder b;
    b.Cylinder(3.0f, 0.3f, Color::White(), eng::Pose({0, 0.15f, 0}), 24);
    b.Cylinder(0.6f, 18.0f, Color::White(), eng::Pose({0, 9.0f, 0}), 12);
    auto glow = eng::Material::Create(kLabTrim, "LabEntranceGlow");
    glow->emission = {0.2f, 0.9f, 0.5f, 1};
    BodyKit::Part("Beam", marker.transform(), b.Build("LabBeam"), {glow}).AddComponent<Spin>();
    eng::GameObject& trigger = eng::GameObject::Create("LabDoorTrigger", marker.transform());
    trigger.tag = "LabDoor";
    trigger.layer = Layers::Pickup;
    trigger.transform().SetLocalPosition({0, 3, 0});
    auto& box = trigger.AddComponent<eng::BoxCollider>();
    // With its centre 3 up, the box reaches from the ground to 6. It is wider than the 10-wide
    // door and ends at local z 2, just short of the wall's outer face at 2.25, so the robot meets
    // it before the door.
    box.SetSize({12, 6, 6});
    box.SetTrigger(true);
    trigger.AddComponent<eng::Rigidbody>().SetKinematic(true);
    // The trigger is a child, so hiding the marker turns it off too: the door can't be set off
    // until the marker is shown.
    marker.SetActive(false);
    return marker;
}

eng::GameObject& Treasure(eng::Transform& root) {
    eng::MeshBuilder b;
    b.RoundedBox({2.4f, 1.4f, 1.6f}, 0.1f, {0.55f, 0.32f, 0.14f}, eng::Pose({0, 0.7f, 0}));
    b.RoundedBox({2.5f, 0.6f, 1.7f}, 0.2f, {0.5f, 0.28f, 0.12f}, eng::Pose({0, 1.6f, 0}));
    // Pieces added from here use the second material in the list given to Part, so the order wood,
    // gold must match the order of building.
    b.NewSubMesh();
    b.Box({2.6f, 0.25f, 0.3f}, Color::White(), eng::Pose({0, 1.3f, -0.75f}));
    b.Box({0.4f, 0.5f, 0.2f}, Color::White(), eng::Pose({0, 1.1f, -0.85f}));
    auto gold = eng::Material::Create({1.0f, 0.8f, 0.2f}, "TreasureGold");
    gold->emission = {0.6f, 0.45f, 0.05f, 1};
    eng::GameObject& box = BodyKit::Root("TreasureBox", "TreasureBox", Layers::Pickup);
    box.transform().SetParent(&root, false);
    box.transform().SetPosition(P::At(P::kTreasure));
    BodyKit::Part("Chest", box.transform(), b.Build("TreasureBox"), {Paint("TreasureWood"), gold});
    auto& trigger = box.AddComponent<eng::BoxCollider>();
    trigger.SetSize({4, 3, 4});
    trigger.SetCenter({0, 1.5f, 0});
    trigger.SetTrigger(true);
    box.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return box;
}

}  // namespace

DesertPieces BuildDesertArea() {
    DesertPieces d;
    eng::GameObject& root = eng::GameObject::Create("DesertArea");
    d.root = root;
    Ground(root.transform());
    Ruins(root.transform());
    d.labDoorAnimator = Laboratory(root.transform());
    d.labEntranceParticle = EntranceMarker(root.transform());
    d.treasure = Treasure(root.transform());

    eng::GameObject& arrival = eng::GameObject::Create("DesertArrival", root.transform());
    arrival.transform().SetPosition(P::At(P::kArrival));
    d.arrival = arrival.transform();

    eng::GameObject& mummies = eng::GameObject::Create("DesertMummies", root.transform());
    d.mummies = mummies.transform();
    // The mission's first mummies, listed for the designer with the desert's other enemies.
    auto& roster = root.AddComponent<game::LevelManager>();
    for (const Vec3& at : P::kMummies) roster.Enemies.push_back(MakeMummy(MummyRole::Mission, P::At(at), &mummies.transform()));
    for (const Vec3& at : P::kSpawnPoints) {
        eng::GameObject& p = eng::GameObject::Create("MummySpawnPoint", root.transform());
        p.transform().SetPosition(P::At(at));
        d.spawnPoints.push_back(p.transform());
    }
    eng::GameObject& boss = MakeMummy(MummyRole::Boss, P::At(P::kLab + Vec3{0, 0, 4}), &root.transform());
    boss.SetActive(false);
    d.labBoss = boss;
    roster.Enemies.push_back(boss);

    eng::GameObject& exit = MakeTeleportPortal();
    exit.name = "ExitTeleportDevice";
    // The city's device comes from the same MakeTeleportPortal, so the name and tag mark this gate
    // as the way home.
    exit.tag = "TeleportToCity";
    exit.transform().SetParent(&root.transform(), false);
    exit.transform().SetPosition(P::At(P::kExitDevice));
    exit.AddComponent<game::TeleportationEnabler>();
    exit.SetActive(false);
    d.exitDevice = exit;
    eng::GameObject& exitEnemies = eng::GameObject::Create("ExitEnemies", root.transform());
    for (const Vec3& at : P::kExitMummies) roster.Enemies.push_back(MakeMummy(MummyRole::Plain, P::At(at), &exitEnemies.transform()));
    // Hiding the parent hides the four mummies together, and activating it brings them all out at
    // once.
    exitEnemies.SetActive(false);
    d.exitEnemies = exitEnemies;
    return d;
}

}  // namespace content
