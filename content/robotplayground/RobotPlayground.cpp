/*
 * Builds the yard, targets, robot, camera and optional fighters under one root, and describes the
 * same solids as boxes for the navigation mesh. Both sides read the layout constants, so a moved
 * platform moves in the mesh as well; drawn boxes take full sizes, navigation boxes half sizes.
 * The robot comes before the camera and the fighters, since each of them is given its transform.
 * The bake comes last, and the caller gets references to what was built.
 */
#include "content/robotplayground/RobotPlayground.h"

#include "content/robotplayground/PlaygroundFighters.h"
#include "content/robotplayground/PlaygroundLayout.h"
#include "content/robotplayground/PlaygroundRespawn.h"
#include "content/robotplayground/PlaygroundRobot.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "packages/character/Health.h"

#include <array>

namespace content {
namespace {

using eng::Color;
using eng::Vec3;
using playground::Block;

/// The four fences on the yard's edges.
std::array<Block, 4> Fences() {
    const float h = playground::kYardHalfSize, t = playground::kFenceThickness, y = playground::kFenceHeight;
    // Longer than the yard by a fence thickness at each end, 40 + 1 = 41 m, so the fences overlap
    // at the corners and leave no gap. With their centres at 20.25 the inner faces lie exactly on
    // the yard's edge at 20.
    const float len = 2 * h + 2 * t;
    return {Block{{0, y / 2, h + t / 2}, {len, y, t}}, Block{{0, y / 2, -h - t / 2}, {len, y, t}},
            Block{{h + t / 2, y / 2, 0}, {t, y, len}}, Block{{-h - t / 2, y / 2, 0}, {t, y, len}}};
}

// Mesh and collider both take their size from `b.size` and the scale is left alone, so what is
// seen and what is hit stay the same.
eng::GameObject& SolidBox(const char* name, eng::Transform& parent, const Block& b, const Color& paint,
                          const char* tag = "Untagged") {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    go.tag = tag;
    go.transform().SetLocalPosition(b.center);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = eng::MeshBuilder().Box(b.size, paint).Build(name);
    r.SetSharedMaterial(eng::Material::Create(Color::White(), name));
    r.isStatic = true;
    go.AddComponent<eng::BoxCollider>().SetSize(b.size);
    return go;
}

void Yard(eng::Transform& root) {
    const float h = playground::kYardHalfSize;
    // Half a metre thick and centred at -0.25, which puts the top at y = 0.
    SolidBox("Ground", root, {{0, -0.25f, 0}, {h * 2, 0.5f, h * 2}}, Color{0.42f, 0.45f, 0.40f});
    int i = 0;
    for (const Block& b : playground::kPlatforms) {
        // Each step is a little lighter than the one before: 0.55, 0.65, 0.75.
        const float shade = 0.55f + 0.1f * float(i++);
        SolidBox("Platform", root, b, Color{shade, shade, 0.6f});
    }
    for (const Block& f : Fences()) SolidBox("Fence", root, f, Color{0.35f, 0.37f, 0.42f});
    // "Climbable" is the tag the robot's climbing looks for.
    SolidBox("ClimbWall", root, playground::kClimbWall, Color{0.9f, 0.55f, 0.15f}, "Climbable");
}

void Targets(eng::Transform& root) {
    for (const Vec3& at : playground::kTargets) {
        eng::GameObject& post = eng::GameObject::Create("TargetPost", root);
        post.transform().SetLocalPosition(at);
        auto& pr = post.AddComponent<eng::MeshRenderer>();
        pr.mesh = eng::MeshBuilder().Cylinder(0.08f, 1.2f, Color{0.3f, 0.3f, 0.3f}, eng::Pose({0, 0.6f, 0})).Build("Post");
        pr.SetSharedMaterial(eng::Material::Create(Color::White(), "Post"));
        // The plate spans 1.2 to 2.2 m in height, starting where the 1.2 m post ends.
        Block plate{{0, 1.7f, 0}, {1.2f, 1.0f, 0.2f}};
        eng::GameObject& target = SolidBox("Target", post.transform(), plate, Color{0.9f, 0.15f, 0.15f});
        target.tag = "Target";
        target.AddComponent<character::Health>().maxHealth = playground::kTargetHealth;
        // Health and respawn sit on the plate, not the post, so a destroyed target hides its plate
        // while the post stays standing.
        auto& respawn = target.AddComponent<PlaygroundRespawn>();
        respawn.delay = playground::kRespawnSeconds;
        respawn.hideWhileDead = true;
    }
}

}  // namespace

void AddRobotPlaygroundNavSources(const eng::Transform& parent, eng::NavMeshSources& sources) {
    // Centres go through the parent's transform but sizes are passed unscaled, so the boxes fit
    // the yard for a parent of unit scale.
    const eng::Quat turn = parent.rotation();
    const float h = playground::kYardHalfSize;
    sources.AddBox(parent.TransformPoint({0, -0.25f, 0}), {h, 0.25f, h}, turn);
    for (const Block& b : playground::kPlatforms) sources.AddBox(parent.TransformPoint(b.center), b.size * 0.5f, turn);
    // Marked not walkable so that no path runs along the fence tops; the climbable block below is
    // kept out for the same reason.
    for (const Block& f : Fences())
        sources.AddBox(parent.TransformPoint(f.center), f.size * 0.5f, turn, eng::NavArea::NotWalkable);
    const Block& w = playground::kClimbWall;
    sources.AddBox(parent.TransformPoint(w.center), w.size * 0.5f, turn, eng::NavArea::NotWalkable);
    // One box covers post and plate from the ground to 2.2 m. It is part of the baked mesh, so
    // paths go round a target even while its plate is hidden.
    for (const Vec3& at : playground::kTargets)
        sources.AddBox(parent.TransformPoint(at + Vec3(0, 1.1f, 0)), {0.6f, 1.1f, 0.3f}, turn, eng::NavArea::NotWalkable);
}

RobotPlayground AddRobotPlayground(eng::Transform& parent, const RobotPlaygroundOptions& options) {
    RobotPlayground built;
    eng::GameObject& root = eng::GameObject::Create("RobotPlaygroundYard", parent);
    built.root = &root;
    Yard(root.transform());
    Targets(root.transform());

    character::ThirdPersonController& robot = BuildPlaygroundRobot(root.transform(), playground::kRobotStart);
    built.robot = &robot;
    // BuildPlaygroundRobot adds this component itself, which is why the result is used without a
    // null test.
    built.input = robot.GetComponent<character::CharacterInput>();
    built.input->SetEnabled(options.playerControl);

    character::FollowCamera& cam = character::FollowCamera::Create("RobotCamera", &robot.transform(), options.mainCamera);
    cam.distance = playground::kCameraDistance;
    cam.height = playground::kCameraHeight;
    if (eng::Camera* c = cam.camera()) c->SetEnabled(options.cameraOn);
    // Camera and robot refer to each other, so this half of the link has to wait until the camera
    // exists.
    robot.cameraTransform = cam.cameraTransform();
    built.camera = &cam;

    if (options.enemies) {
        // A braced list is evaluated from left to right, so the brawler is built first and becomes
        // `fighters[0]`, the gunner `fighters[1]`.
        for (character::AIFighter* f : {&BuildBrawler(root.transform(), playground::kBrawlerStart),
                                        &BuildGunner(root.transform(), playground::kGunnerStart)}) {
            f->SetCurrentTarget(&robot.transform());
            built.fighters.push_back(f);
        }
    }
    if (options.bakeNavMesh) {
        eng::NavMeshSources sources;
        // Takes `parent`, not the new root; the two share one frame because the root is never
        // moved from the parent's origin.
        AddRobotPlaygroundNavSources(parent, sources);
        eng::NavMeshBuilder::Bake(sources);
    }
    return built;
}

}  // namespace content
