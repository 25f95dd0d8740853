/*
 * Assembles each droid from coloured primitives and hands back pointers to the parts that other
 * components drive. A builder function fills one MeshBuilder with a part's shapes, turns them into
 * a mesh through Part, then starts on the next part, so it counts on Build leaving the builder
 * empty. Whatever hangs under "Lift" rises and sinks with the animation, which finds that node by
 * name. The three looks are built in the raised pose, so their Lift heights must stay equal to
 * those in LiftUp.
 */
#include "content/droids/DroidLooks.h"

#include "content/bodies/BodyKit.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// Each family has its own colours: hazard yellow rollers, teal wasps, red-striped sentinels.
constexpr eng::Color kGunmetal{0.22f, 0.24f, 0.27f};
constexpr eng::Color kSteel{0.55f, 0.57f, 0.6f};
constexpr eng::Color kHazard{0.95f, 0.72f, 0.08f};
constexpr eng::Color kTeal{0.1f, 0.62f, 0.66f};
constexpr eng::Color kIvory{0.9f, 0.88f, 0.8f};
constexpr eng::Color kConcrete{0.6f, 0.58f, 0.55f};
constexpr eng::Color kSignalRed{0.85f, 0.1f, 0.08f};
constexpr eng::Color kEyeRed{1.0f, 0.15f, 0.1f};
constexpr eng::Color kEyeCyan{0.3f, 1.0f, 1.0f};
constexpr eng::Color kRubber{0.08f, 0.08f, 0.09f};

// A new material at each call, so droids do not share one and tinting a droid leaves the others
// alone.
eng::MaterialPtr White() { return eng::Material::Create(eng::Color::White(), "Droid"); }

eng::Transform& Part(const char* name, eng::Transform& parent, eng::MeshBuilder& b, const eng::MaterialPtr& m,
                     const eng::Vec3& at) {
    return BodyKit::Part(name, parent, b.Build(name), {m}, at).transform();
}

eng::Transform& Point(const char* name, eng::Transform& parent, const eng::Vec3& at) {
    return BodyKit::Point(name, parent, at).transform();
}

DroidParts Wheeled(eng::GameObject& root, const eng::MaterialPtr& m) {
    DroidParts p;
    eng::MeshBuilder b;
    b.RoundedBox({1.6f, 0.7f, 1.9f}, 0.15f, kGunmetal);
    b.Box({1.3f, 0.25f, 0.08f}, kHazard, eng::Pose({0, 0.05f, 0.96f}));
    b.Box({1.62f, 0.12f, 1.2f}, kHazard, eng::Pose({0, 0.3f, 0}));
    Part("Chassis", root.transform(), b, m, {0, 0.8f, 0});
    for (float side : {-1.0f, 1.0f}) {
        // Turned a quarter about z so that the axle runs along x. The radius of 0.55 equals the
        // height at which the wheel is mounted, so its rim meets the ground at the root's origin.
        b.Cylinder(0.55f, 0.35f, kRubber, eng::Pose({0, 0, 0}, {0, 0, 90}), 14);
        b.Cylinder(0.3f, 0.37f, kSteel, eng::Pose({0, 0, 0}, {0, 0, 90}), 8);
        b.Box({0.38f, 0.12f, 0.7f}, kHazard);  // a spoke, to see the wheel roll
        // At 0.98 out, with half the tyre's width at 0.175, the inner face lies at 0.805, just
        // clear of the chassis side at 0.8.
        eng::Transform& w = Part(side < 0 ? "WheelL" : "WheelR", root.transform(), b, m, {side * 0.98f, 0.55f, 0});
        (side < 0 ? p.wheelL : p.wheelR) = &w;
    }
    p.lift = &Point("Lift", root.transform(), {0, 1.15f, 0});
    b.Sphere(0.6f, kHazard, eng::Pose({0, 0, 0}, {0, 0, 0}, {1, 0.75f, 1.1f}));
    b.Box({1.0f, 0.12f, 0.9f}, kGunmetal, eng::Pose({0, -0.15f, 0}));
    b.Box({0.5f, 0.14f, 0.1f}, kEyeRed, eng::Pose({0, 0.12f, 0.63f}));
    p.head = &Part("Head", *p.lift, b, m, {0, 0, 0});
    // Head and eye sit on the lift, so the line of sight rises with them. The eye's 1.05 forward
    // clears the front of the body's box collider at 0.95, so a ray from here starts outside the
    // droid.
    p.eye = &Point("Eye", *p.head, {0, 0.15f, 1.05f});
    p.gunPivot = &Point("GunPivot", *p.head, {0, 0.05f, 0.3f});
    for (float side : {-1.0f, 1.0f}) {
        b.Cylinder(0.09f, 0.9f, kSteel, eng::Pose({0, 0, 0.45f}, {90, 0, 0}), 8);
        b.Box({0.22f, 0.22f, 0.3f}, kGunmetal);
        eng::Transform& gun = Part(side < 0 ? "GunL" : "GunR", *p.gunPivot, b, m, {side * 0.45f, 0, 0.2f});
        p.guns.push_back(&gun.gameObject());
        // The muzzle hangs on the pivot and not on the gun, so it stays in place if the gun is
        // broken off.
        p.muzzles.push_back(&Point(side < 0 ? "MuzzleL" : "MuzzleR", *p.gunPivot, {side * 0.45f, 0, 1.25f}));
    }
    return p;
}

DroidParts Hovering(eng::GameObject& root, const eng::MaterialPtr& m) {
    DroidParts p;
    eng::MeshBuilder b;
    b.Sphere(0.8f, kTeal, eng::Pose({0, 0, 0}), 16, 10);
    b.Sphere(0.55f, kIvory, eng::Pose({0, -0.35f, 0}, {0, 0, 0}, {1, 0.6f, 1}));
    b.Cylinder(0.35f, 0.1f, kEyeCyan, eng::Pose({0, -0.75f, 0}));  // the lift glow underneath
    Part("Core", root.transform(), b, m, {0, 0, 0});
    b.Torus(1.15f, 0.1f, kIvory, eng::Pose({0, 0, 0}, {0, 0, 0}), 24, 6);
    // Three fins 120 degrees apart. The right-hand pose applies first: it pushes the fin 1.3 back,
    // then the left one swings it round the ring's centre.
    for (int i = 0; i < 3; ++i)
        b.Wedge({0.12f, 0.4f, 0.6f}, kTeal, eng::Pose({0, 0, 0}, {0, 120.0f * i, 0}) * eng::Pose({0, 0.1f, -1.3f}));
    Part("Ring", root.transform(), b, m, {0, 0, 0});
    p.lift = &Point("Lift", root.transform(), {0, 0.45f, 0});
    b.Sphere(0.42f, kIvory, eng::Pose({0, 0, 0}, {0, 0, 0}, {1, 0.6f, 1}));
    b.Sphere(0.16f, kEyeCyan, eng::Pose({0, 0, 0.38f}));
    p.head = &Part("Head", *p.lift, b, m, {0, 0, 0});
    // Unlike the roller's, this eye and the cannon's pivot hang on the root, so powering up or
    // down moves only the head. The eye's 1.0 forward lies outside the 0.9 collider sphere.
    p.eye = &Point("Eye", root.transform(), {0, 0.2f, 1.0f});
    p.gunPivot = &Point("CannonPivot", root.transform(), {0, -0.25f, 0.5f});
    b.Cylinder(0.14f, 1.0f, kGunmetal, eng::Pose({0, 0, 0.4f}, {90, 0, 0}), 10);
    b.Torus(0.17f, 0.05f, kEyeCyan, eng::Pose({0, 0, 0.9f}, {90, 0, 0}), 12, 4);
    p.guns.push_back(&Part("Cannon", *p.gunPivot, b, m, {0, 0, 0}).gameObject());
    p.muzzles.push_back(&Point("Muzzle", *p.gunPivot, {0, 0, 1.1f}));
    return p;
}

DroidParts Turret(eng::GameObject& root, const eng::MaterialPtr& m) {
    DroidParts p;
    eng::MeshBuilder b;
    b.Cylinder(1.5f, 0.3f, kConcrete, eng::Pose({0, 0.15f, 0}), 8);
    b.Cylinder(1.0f, 1.6f, kConcrete, eng::Pose({0, 1.1f, 0}), 12);
    b.Cylinder(1.02f, 0.2f, kSignalRed, eng::Pose({0, 1.3f, 0}), 12);
    b.Cylinder(1.02f, 0.2f, kSignalRed, eng::Pose({0, 0.8f, 0}), 12);
    Part("Base", root.transform(), b, m, {0, 0, 0});
    p.lift = &Point("Lift", root.transform(), {0, 2.3f, 0});
    // An empty node, so that turning it swings the housing, the eye and both pods together while
    // the base stands still.
    p.head = &Point("Head", *p.lift, {0, 0, 0});
    b.RoundedBox({1.7f, 0.9f, 1.5f}, 0.2f, kGunmetal);
    b.Box({1.2f, 0.16f, 0.1f}, kEyeRed, eng::Pose({0, 0.18f, 0.76f}));
    b.Box({1.72f, 0.12f, 1.3f}, kSignalRed, eng::Pose({0, 0.36f, 0}));
    Part("Housing", *p.head, b, m, {0, 0, 0});
    p.eye = &Point("Eye", *p.head, {0, 0.2f, 1.3f});
    p.gunPivot = &Point("Aim", *p.head, {0, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        b.Box({0.5f, 0.6f, 0.9f}, kSteel);
        // Two rows of two missile tips on the pod's front face, which lies at 0.45, half the pod's
        // depth.
        for (float row : {-0.14f, 0.14f})
            for (float col : {-0.12f, 0.12f}) b.Cylinder(0.08f, 0.12f, kSignalRed, eng::Pose({col, row, 0.45f}, {90, 0, 0}), 8);
        eng::Transform& pod = Part(side < 0 ? "PodL" : "PodR", *p.gunPivot, b, m, {side * 1.1f, 0, 0.1f});
        p.guns.push_back(&pod.gameObject());
        p.muzzles.push_back(&Point(side < 0 ? "MuzzleL" : "MuzzleR", *p.gunPivot, {side * 1.1f, 0, 1.1f}));
    }
    return p;
}

}  // namespace

DroidParts BuildDroidLook(DroidKind kind, eng::GameObject& root) {
    const eng::MaterialPtr m = White();
    switch (kind) {
        case DroidKind::Wheeled: return Wheeled(root, m);
        case DroidKind::Hovering: return Hovering(root, m);
        case DroidKind::Turret: return Turret(root, m);
    }
    // A value outside the enum builds nothing and returns null pointers and empty lists.
    return {};
}

// The sunken height, used at both ends of the power cycle. The travel up to LiftUp is 0.3 for the
// roller, 0.25 for the hovering droid and 0.6 for the turret.
float LiftDown(DroidKind kind) {
    switch (kind) {
        case DroidKind::Wheeled: return 0.85f;
        case DroidKind::Hovering: return 0.2f;
        case DroidKind::Turret: return 1.7f;
    }
    return 0.0f;
}

float LiftUp(DroidKind kind) {
    switch (kind) {
        case DroidKind::Wheeled: return 1.15f;
        case DroidKind::Hovering: return 0.45f;
        case DroidKind::Turret: return 2.3f;
    }
    return 0.0f;
}

std::shared_ptr<eng::AnimatorController> DroidController(DroidKind kind) {
    const eng::Vec3 down{0, LiftDown(kind), 0}, up{0, LiftUp(kind), 0};
    // A single key looped for one second keeps the lift still at a height for as long as the state
    // lasts.
    auto hold = [](const char* name, eng::Vec3 at) {
        return eng::ClipBuilder(name).Key("Lift", 0.0f, at).Length(1.0f).Loop(true).Build();
    };
    // Each move starts from the height its preceding hold state keeps and ends at that of the
    // next, so the lift does not jump between states.
    auto move = [](const char* name, eng::Vec3 from, eng::Vec3 to, float seconds) {
        return eng::ClipBuilder(name).Key("Lift", 0.0f, from).Key("Lift", seconds, to, eng::Ease::EaseInOut).Build();
    };
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddBool("active");
    c->AddTrigger("damage");
    c->AddTrigger("fire");
    c->AddFloat("damageDirX");
    c->AddFloat("damageDirY");
    c->AddFloat("horizontal");
    c->AddFloat("vertical");
    c->AddState("Inactive", hold("Inactive", down));
    c->AddState("PowerUp", move("PowerUp", down, up, 0.7f));
    c->AddState("Active", hold("Active", up));
    c->AddState("PowerDown", move("PowerDown", up, down, 0.6f));
    c->AddTransition("Inactive", "PowerUp").If("active");
    // An exit time of 1 lets the clip finish first. If "active" goes false 0.2 seconds into the
    // rise, the droid still completes its 0.7 seconds, enters Active and only then powers down.
    c->AddTransition("PowerUp", "Active").ExitTime(1.0f);
    c->AddTransition("Active", "PowerDown").IfNot("active");
    c->AddTransition("PowerDown", "Inactive").ExitTime(1.0f);
    return c;
}

}  // namespace content
