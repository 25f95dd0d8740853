/*
 * Places a follow camera behind a target and checks its pose, look input, rotation smoothing,
 * obstacle avoidance and detachment. The rig's root sits at the look point, targetHeight above the
 * target, and the camera is its first grandchild. Tests create the target, then the rig, change
 * public settings and tick; the camera's transform shows the result. Input is simulated through
 * axis overrides, which stay set until changed or until the fixture resets input.
 */
#include "CharacterTestScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "packages/character/FollowCamera.h"

#include <cmath>

namespace character::test {
namespace {

using eng::Vec3;

struct PoseCase {
    float distance, height, offset;
};

class FollowCameraPose : public CharacterTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(FollowCameraPose, SitsBehindAndAboveTheTargetAndLooksAtIt) {
    const PoseCase c = GetParam();
    eng::GameObject& hero = eng::GameObject::Create("Hero");
    hero.transform().SetPosition({3, 0, 4});
    hero.transform().SetEulerAngles({0, 30, 0});
    FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
    cam.distance = c.distance;
    cam.height = c.height;
    cam.horizontalAngleOffset = c.offset;
    // Settings are changed after Create, yet a single frame must give the final pose: the camera
    // starts in place rather than gliding in.
    Tick();
    const Vec3 look = hero.transform().position() + Vec3(0, cam.targetHeight, 0);
    const eng::Quat orbit = eng::AngleAxis(30 + c.offset, eng::Vector3::up);
    // Distance is measured along the ground and height from the target's feet, hence the
    // subtraction of targetHeight. For {7.73, 5.36, 15.8} the heading is 30 + 15.8 = 45.8 degrees,
    // the camera is 5.36 m up and 7.73 m back along that heading.
    const Vec3 expected = look + orbit * Vec3(0, c.height - cam.targetHeight, -c.distance);
    eng::Transform* grandchild = cam.transform().GetChild(0)->GetChild(0);
    ASSERT_EQ(grandchild, cam.cameraTransform());
    EXPECT_LT(glm::length(grandchild->position() - expected), 1e-3f);
    EXPECT_GT(glm::dot(grandchild->forward(), eng::Normalized(look - grandchild->position())), 0.9999f);
    // The yaw the game reads off the first grandchild is the view's heading.
    EXPECT_NEAR(grandchild->eulerAngles().y, std::fmod(30 + c.offset + 360.0f, 360.0f), 0.05f);
    ASSERT_NE(cam.camera(), nullptr);
    EXPECT_EQ(eng::Camera::main(), cam.camera());
}

INSTANTIATE_TEST_SUITE_P(Settings, FollowCameraPose,
                         ::testing::Values(PoseCase{7.73f, 5.36f, 15.8f}, PoseCase{15, 6, 15.8f}, PoseCase{9, 9, 0},
                                           PoseCase{10, 9, -15.8f}));

TEST_F(CharacterTest, FollowCameraLookInputStopsAtTheVerticalLimits) {
    struct Case {
        float mouseY;
        float expectedPitch;
    };
    eng::GameObject& hero = eng::GameObject::Create("Hero");
    FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
    cam.minVerticalAngle = -20;
    cam.maxVerticalAngle = 15;
    // The rows share one camera, so their order matters. Negative Mouse Y raises the pitch to its
    // maximum, positive lowers it to its minimum, and the last row shows that without input the
    // pitch stays at -20 instead of returning to the middle.
    for (Case c : {Case{-1, 15}, Case{1, -20}, Case{0, -20}}) {
        eng::Input::SetAxisOverride("Mouse Y", c.mouseY);
        RunFor(1.0);
        EXPECT_FLOAT_EQ(cam.pitch(), c.expectedPitch) << c.mouseY;
    }
    // The view tilts with it: looking up swings the camera down under the look point.
    eng::Input::SetAxisOverride("Mouse Y", -1);
    RunFor(1.0);
    const float highY = cam.cameraTransform()->position().y;
    eng::Input::SetAxisOverride("Mouse Y", 1);
    RunFor(1.0);
    EXPECT_LT(cam.cameraTransform()->position().y, highY - 1.0f);
}

TEST_F(CharacterTest, FollowCameraRotationLockFollowsTheTargetsFacingAtItsSmoothing) {
    struct Case {
        float smoothing;
    };
    for (Case c : {Case{2}, Case{20}}) {
        eng::GameObject& hero = eng::GameObject::Create("Hero");
        FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
        cam.lockRotation = true;
        cam.rotationSmoothing = c.smoothing;
        eng::Input::SetAxisOverride("Mouse X", 1);  // ignored while locked
        // One frame at heading 0 comes first, so that the turn to 90 is a change to be smoothed
        // and not the starting pose.
        Tick();
        hero.transform().SetEulerAngles({0, 90, 0});
        RunFor(0.25);
        // Exponential approach over a quarter of a second: smoothing 2 gives 90 * (1 - e^-0.5),
        // about 35 degrees, and smoothing 20 gives about 89. The 3 degrees of tolerance allow for
        // stepping in frames.
        const float expected = 90.0f * (1.0f - std::exp(-c.smoothing * 0.25f));
        EXPECT_NEAR(cam.cameraTransform()->eulerAngles().y, expected, 3.0f) << c.smoothing;
        // yaw() is the heading aimed for, which takes on the target's facing at once; only the
        // camera's transform lags behind.
        EXPECT_FLOAT_EQ(cam.yaw(), 90.0f);
        // Removed at once, so the next row's hero and rig start alone.
        eng::DestroyImmediate(hero);
        eng::DestroyImmediate(cam.gameObject());
    }
}

TEST_F(CharacterTest, FollowCameraUnlockedTurnsWithTheLookInput) {
    eng::GameObject& hero = eng::GameObject::Create("Hero");
    FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
    // With no smoothing the view has no lag, so yaw() and the camera's own heading can both be
    // compared with the same figure.
    cam.rotationSmoothing = 0;
    eng::Input::SetAxisOverride("Mouse X", 1);
    Tick(10);
    // Look input counts per frame and is not scaled by frame time: ten frames at full axis give
    // ten times the sensitivity.
    EXPECT_NEAR(cam.yaw(), 10 * cam.lookSensitivityX, 1e-3f);
    EXPECT_NEAR(cam.cameraTransform()->eulerAngles().y, 10 * cam.lookSensitivityX, 0.05f);
}

TEST_F(CharacterTest, FollowCameraPullsInFrontOfABuildingBehindThePlayer) {
    Floor();
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    // The hero faces +Z, so the camera wants to be at z = -8. The building's near face is at -4 +
    // 0.5 = -3.5, which cuts that path.
    StaticBox("Building", {0, 5, -4}, {20, 10, 1});
    FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
    cam.distance = 8;
    cam.height = 3;
    Tick(2);
    EXPECT_LT(cam.currentDistance(), 4.0f);
    EXPECT_GT(cam.cameraTransform()->position().z, -3.5f) << "the camera stays on the player's side of the wall";
    cam.avoidObstacles = false;
    Tick();
    // With avoidance off the full length is back after one frame, without a glide. It runs from
    // the look point: 8 m back and 1.5 m up, about 8.14 m.
    EXPECT_NEAR(cam.currentDistance(), std::sqrt(8.0f * 8.0f + 1.5f * 1.5f), 1e-3f);
    EXPECT_FLOAT_EQ(hero.currentHealth(), 100);  // its own capsule never counted as a wall
}

// What stands across the camera's path 4 m behind the player (the path runs from the look point
// up to the camera's height, then 8 m back at y = 3), how far in front of it the camera must stay,
// and whether it counts at all. The post and the enemy stand beside the path's centre line, where
// a thin ray would miss them but the camera's near plane would not.
struct ObstacleCase {
    // Selects the object in Place and also becomes the test's name suffix, so it may hold only
    // letters, digits and underscores.
    const char* name;
    float nearFaceZ;  // the obstacle's surface facing the player; 0: not an obstacle
};

class FollowCameraObstacle : public CharacterTest, public ::testing::WithParamInterface<ObstacleCase> {
protected:
    eng::GameObject& Place(const std::string& what, eng::Transform& player) {
        if (what == "wall") return StaticBox("Wall", {0, 5, -4}, {20, 10, 1});
        // The post covers x from 0.2 to 0.5, so it misses the centre line at x = 0 and only a
        // check with some width can find it.
        if (what == "lampPost") return StaticBox("LampPost", {0.35f, 3.5f, -4}, {0.3f, 7, 0.3f});
        if (what == "enemy") {
            eng::GameObject& enemy = eng::GameObject::Create("Enemy");
            enemy.transform().SetPosition({0.75f, 2.5f, -4});
            auto& capsule = enemy.AddComponent<eng::CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(5.0f);
            // Kinematic, so the enemy neither falls nor gets pushed while the test measures
            // against it.
            enemy.AddComponent<eng::Rigidbody>().SetKinematic(true);
            return enemy;
        }
        if (what == "trigger") {
            // Same box as the wall, so the trigger flag alone decides the outcome. The ignored
            // layer below is tested in the same way.
            eng::GameObject& t = StaticBox("Trigger", {0, 5, -4}, {20, 10, 1});
            t.GetComponent<eng::BoxCollider>()->SetTrigger(true);
            return t;
        }
        if (what == "ignoreRaycastLayer") {
            eng::GameObject& w = StaticBox("Glass", {0, 5, -4}, {20, 10, 1});
            w.layer = eng::Physics::kIgnoreRaycastLayer;
            return w;
        }
        // A part of the player itself (a backpack, a held weapon) reaching back over the path.
        eng::GameObject& part = StaticBox("Backpack", {0, 3, -4}, {2, 2, 1});
        part.transform().SetParent(&player, true);
        return part;
    }
};

TEST_P(FollowCameraObstacle, StaysInFrontOfWhatIsSolidAndGlidesBackOutOnceItIsGone) {
    const ObstacleCase c = GetParam();
    Floor();
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
    cam.distance = 8;
    cam.height = 3;
    Tick(2);
    // Both values are taken while the way is open. They are the reference for "stays where it was"
    // and for the return to full length.
    const float full = cam.currentDistance();
    const Vec3 open = cam.cameraTransform()->position();
    eng::GameObject& obstacle = Place(c.name, hero.transform());
    // One frame has to be enough to pull in. A gradual approach would leave the camera behind or
    // inside the obstacle in the meantime.
    Tick();
    const Vec3 at = cam.cameraTransform()->position();
    if (c.nearFaceZ == 0.0f) {
        EXPECT_LT(glm::length(at - open), 1e-3f) << "not an obstacle: the camera stays where it was";
        return;
    }
    EXPECT_GT(at.z, c.nearFaceZ + 0.3f) << "the camera stays on the player's side, clear of the surface";
    EXPECT_NEAR(at.y, open.y, 0.05f) << "pulled in at its own height, above the player's head";
    // Tests the room around the camera and not just its centre, so an obstacle beside it within
    // 0.35 m also fails.
    for (eng::Collider* hit : eng::Physics::OverlapSphere(at, 0.35f))
        EXPECT_NE(&hit->gameObject(), &obstacle) << "the camera is inside the " << c.name;
    // Half a second with nothing changing must not move the camera, which rules out swinging
    // between pulling in and easing out.
    RunFor(0.5);
    EXPECT_LT(glm::length(cam.cameraTransform()->position() - at), 1e-4f) << "held still while the way is blocked";

    obstacle.SetActive(false);
    Tick();
    const float first = cam.currentDistance();
    // The blocked distance is recomputed from the look point, as currentDistance() is measured
    // from there. After one frame the camera must be further out than that, yet still at least 1 m
    // short of full.
    EXPECT_GT(first, glm::length(at - hero.transform().position() - Vec3(0, cam.targetHeight, 0)) + 1e-3f);
    EXPECT_LT(first, full - 1.0f) << "back out smoothly, not in one jump";
    RunFor(2.0);
    EXPECT_NEAR(cam.currentDistance(), full, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Table, FollowCameraObstacle,
                         ::testing::Values(ObstacleCase{"wall", -3.5f}, ObstacleCase{"lampPost", -4.15f},
                                           ObstacleCase{"enemy", -4.4f}, ObstacleCase{"trigger", 0},
                                           ObstacleCase{"ignoreRaycastLayer", 0}, ObstacleCase{"ownBody", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, FollowCameraDetachedFromThePlayerStillFollows) {
    eng::GameObject& hero = eng::GameObject::Create("Hero");
    FollowCamera& cam = FollowCamera::Create("Rig", &hero.transform());
    // The rig is first made a child of the hero, so Detach has a parent to undo. After that only
    // the rig's own following can bring it to the hero's new place.
    cam.transform().SetParent(&hero.transform(), false);
    cam.Detach();
    EXPECT_EQ(cam.transform().parent(), nullptr);
    hero.transform().SetPosition({10, 0, 5});
    Tick();
    EXPECT_LT(glm::length(cam.transform().position() - Vec3(10, cam.targetHeight, 5)), 1e-4f);
}

}  // namespace
}  // namespace character::test
