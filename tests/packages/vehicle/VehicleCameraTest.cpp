// The vehicle camera: each view puts it where a player expects it, the hook hears the view every
// frame, the chase field of view grows with speed between its minimum and maximum, the chase view
// stays in front of what stands behind the car, and a bus is framed so the road ahead shows.
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleCamera.h"
#include "support/EngineFixture.h"

namespace vehicle::test {
namespace {

using Camera = eng::test::EngineTest;

// Plain pointers to objects the engine owns; a rig is good only as long as its test's scene.
struct Rig {
    eng::GameObject* car;
    eng::Rigidbody* body;
    VehicleCamera* follow;
    eng::Camera* camera;
};

// With no ground in the scene, gravity is off so that the car stays at its height and keeps
// whatever velocity a test gives it. It has no car controller, only a body for the camera to
// follow.
Rig MakeRig() {
    eng::GameObject& car = eng::GameObject::Create("Car");
    car.transform().SetPosition({0, 0.5f, 0});
    auto& body = car.AddComponent<eng::Rigidbody>();
    body.SetUseGravity(false);
    eng::GameObject& camObj = eng::GameObject::Create("VehicleCamera");
    auto& cam = camObj.AddComponent<eng::Camera>();
    auto& follow = camObj.AddComponent<VehicleCamera>();
    follow.SetTarget(&car.transform());
    return {&car, &body, &follow, &cam};
}

TEST_F(Camera, EachViewSitsWhereItShouldAndTheHookHearsItEveryFrame) {
    Rig rig = MakeRig();
    std::vector<CameraView> heard;
    rig.follow->onViewUpdate = [&](CameraView v) { heard.push_back(v); };
    struct ViewCase {
        CameraView view;
        // Negative z is behind the car, so the chase range of -8 to -5 means 5 to 8 m back.
        float minBack, maxBack;  // camera z in the car's frame
        float minUp, maxUp;      // camera y in the car's frame
    };
    const ViewCase cases[] = {{CameraView::Chase, -8.0f, -5.0f, 1.5f, 3.0f},
                              {CameraView::FirstPerson, -0.5f, 1.0f, 0.5f, 1.5f},
                              {CameraView::Wheel, -0.5f, 1.5f, -0.5f, 0.6f}};
    for (const ViewCase& c : cases) {
        rig.follow->SetView(c.view);
        // Cleared after the view is set, so that only the three frames below are counted.
        heard.clear();
        Tick(3);
        const eng::Vec3 local = rig.car->transform().InverseTransformPoint(rig.follow->transform().position());
        SCOPED_TRACE(static_cast<int>(c.view));
        EXPECT_GE(local.z, c.minBack);
        EXPECT_LE(local.z, c.maxBack);
        EXPECT_GE(local.y, c.minUp);
        EXPECT_LE(local.y, c.maxUp);
        EXPECT_EQ(heard, std::vector<CameraView>(3, c.view)) << "once a frame, with the view shown";
    }
    // The loop ended on the wheel view, the last of the cycle, so this step tests the wrap.
    rig.follow->NextView();  // from the wheel view round to the chase view
    EXPECT_EQ(rig.follow->view(), CameraView::Chase);
}

TEST_F(Camera, ChaseFieldOfViewFollowsSpeedBetweenMinimumAndMaximum) {
    Rig rig = MakeRig();
    rig.follow->chaseFovMin = 80.0f;
    rig.follow->chaseFovMax = 100.0f;
    rig.follow->fovFullSpeed = 150.0f;
    // The angle grows in a straight line from 80 to 100 as speed goes from 0 to 150 km/h: 75 is
    // halfway and gives 90. At 300 it has to stay at 100 and not run on to 120.
    const struct {
        float kmh, fov;
    } cases[] = {{0, 80}, {75, 90}, {150, 100}, {300, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kmh);
        // The body takes metres per second, so 75 km/h goes in as about 20.8.
        rig.body->SetVelocity({0, 0, c.kmh / 3.6f});
        Tick(2);
        EXPECT_NEAR(rig.follow->targetSpeed(), c.kmh, 0.5f);
        EXPECT_NEAR(rig.camera->fieldOfView, c.fov, 0.2f);
    }
    // The car is still doing 300 km/h here, so any widening that leaked into this view would be at
    // its largest.
    rig.follow->SetView(CameraView::FirstPerson);
    Tick();
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, rig.follow->firstPersonFov) << "speed widens only the chase view";
}

eng::GameObject& Box(const char* name, const eng::Vec3& center, const eng::Vec3& size) {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(center);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    return go;
}

// What stands across the chase view's path 3.5 m behind the car (the path rises over the car to
// the camera's height, 2.8 m, then runs 6.5 m back), the surface it shows the car, and whether it
// counts. The post and the enemy stand beside the centre line, where a thin ray would miss them.
struct ObstacleCase {
    // Zero can serve as the mark for "doesn't count" because everything placed here stands behind
    // the car, at negative z. For the wall it is the centre plus half the depth: -3.5 + 0.5 =
    // -3.0.
    const char* name;
    float nearFaceZ;  // 0: not an obstacle
};

class ChaseObstacle : public Camera, public ::testing::WithParamInterface<ObstacleCase> {
protected:
    // Picks the obstacle by the case's name; a name matching none of the branches gets the car's
    // own part at the end. The object is returned so that the test can tell it apart from other
    // colliders and later switch it off.
    eng::GameObject& Place(const std::string& what, eng::GameObject& car) {
        if (what == "wall") return Box("Wall", {0, 5, -3.5f}, {20, 10, 1});
        // The post covers x from 0.2 to 0.5, so a ray along x 0 passes it, but a camera with some
        // width does not.
        if (what == "lampPost") return Box("LampPost", {0.35f, 3.5f, -3.5f}, {0.3f, 7, 0.3f});
        if (what == "enemy") {
            eng::GameObject& enemy = eng::GameObject::Create("Enemy");
            // With a radius of 0.4 the capsule's near side is at x 0.35, again just off the centre
            // line. It stands from the ground to 5 m, well above the camera's path.
            enemy.transform().SetPosition({0.75f, 2.5f, -3.5f});
            auto& capsule = enemy.AddComponent<eng::CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(5.0f);
            // A moving body has to block the view just as fixed walls do.
            enemy.AddComponent<eng::Rigidbody>().SetKinematic(true);
            return enemy;
        }
        if (what == "trigger") {
            // Same size and place as the wall, so the trigger flag alone decides the result.
            eng::GameObject& t = Box("Trigger", {0, 5, -3.5f}, {20, 10, 1});
            t.GetComponent<eng::BoxCollider>()->SetTrigger(true);
            return t;
        }
        if (what == "ignoreRaycastLayer") {
            eng::GameObject& w = Box("Glass", {0, 5, -3.5f}, {20, 10, 1});
            // Again the wall's shape, with only the layer changed.
            w.layer = eng::Physics::kIgnoreRaycastLayer;
            return w;
        }
        // The car's own trailer hitch and roof box reaching back over the path.
        eng::GameObject& part = Box("RoofBox", {0, 2.8f, -3.5f}, {2, 2, 1});
        // As a child of the car it belongs to the followed body, and so must not pull the camera
        // in although it lies across the path.
        part.transform().SetParent(&car.transform(), true);
        return part;
    }
};

TEST_P(ChaseObstacle, StaysInFrontOfWhatIsSolidAndGlidesBackOutOnceItIsGone) {
    const ObstacleCase c = GetParam();
    Rig rig = MakeRig();
    // The car has its own collider as well, which lies between its pivot and the camera and must
    // not be taken for an obstacle.
    rig.car->AddComponent<eng::BoxCollider>().SetSize({1.8f, 1.4f, 4.5f});
    Tick(2);
    // The view with nothing in the way is the reference for everything after: its height, and its
    // distance from the car once the way is free again.
    const eng::Vec3 open = rig.follow->transform().position();
    const eng::Vec3 pivot = rig.car->transform().position();
    const float full = eng::Distance(open, pivot);
    eng::GameObject& obstacle = Place(c.name, *rig.car);
    // A single frame only: the camera has to come in at once, since a gradual move would leave it
    // inside the obstacle meanwhile.
    Tick();
    const eng::Vec3 at = rig.follow->transform().position();
    if (c.nearFaceZ == 0.0f) {
        EXPECT_LT(glm::length(at - open), 1e-3f) << "not an obstacle: the camera stays where it was";
        return;
    }
    // For the wall this means z above -2.7, at least 0.3 m in front of its face.
    EXPECT_GT(at.z, c.nearFaceZ + 0.3f) << "the camera stays on the car's side, clear of the surface";
    EXPECT_NEAR(at.y, open.y, 0.05f) << "pulled in at its own height, over the roof";
    // The z check says nothing about what stands to the side, so a sphere round the camera tests
    // the clearance in every direction.
    for (eng::Collider* hit : eng::Physics::OverlapSphere(at, 0.35f))
        EXPECT_NE(&hit->gameObject(), &obstacle) << "the camera is inside the " << c.name;
    EXPECT_GT(glm::dot(rig.follow->transform().forward(), eng::Vector3::forward), 0.9f) << "still looking the car's way";
    RunFor(0.5);
    // Guards against a camera that swings in and out, or creeps, while the obstacle stays put.
    EXPECT_LT(glm::length(rig.follow->transform().position() - at), 1e-4f) << "held still while the way is blocked";

    // Switching the object off takes its collider out of the way without destroying it.
    obstacle.SetActive(false);
    Tick();
    const float first = eng::Distance(rig.follow->transform().position(), pivot);
    EXPECT_GT(first, eng::Distance(at, pivot) + 1e-3f);
    // After one frame the camera must have moved out by over a millimetre yet still have more than
    // a metre to go.
    EXPECT_LT(first, full - 1.0f) << "back out smoothly, not in one jump";
    RunFor(2.0);
    EXPECT_NEAR(eng::Distance(rig.follow->transform().position(), pivot), full, 0.02f);
}

// The names do two jobs: they label the tests and tell Place what to build. "ownBody" has no
// branch of its own and gets the car's part.
INSTANTIATE_TEST_SUITE_P(Table, ChaseObstacle,
                         ::testing::Values(ObstacleCase{"wall", -3.0f}, ObstacleCase{"lampPost", -3.65f},
                                           ObstacleCase{"enemy", -3.9f}, ObstacleCase{"trigger", 0},
                                           ObstacleCase{"ignoreRaycastLayer", 0}, ObstacleCase{"ownBody", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bodies of three sizes go through the same checks, with no setting of the camera changed between
// them to suit the body.
TEST_F(Camera, TheChaseViewShowsTheRoadAheadOfACarAndOfATallLongBus) {
    struct BodyCase {
        const char* name;
        eng::Vec3 size;  // width, height, length; the pivot at the middle of the floor
    };
    // Filled in by the car and read by the two buses, so the car has to stay first in the list.
    float carHeight = 0.0f, carBack = 0.0f;
    for (const BodyCase c : {BodyCase{"car", {1.8f, 1.4f, 4.5f}}, BodyCase{"bus", {2.5f, 3.1f, 10.5f}},
                             BodyCase{"doubleDecker", {2.5f, 4.3f, 10.0f}}}) {
        SCOPED_TRACE(c.name);
        eng::GameObject& body = eng::GameObject::Create(c.name);
        auto& shape = eng::GameObject::Create("Shape", body.transform()).AddComponent<eng::MeshRenderer>();
        // The box is raised by half its height to put the pivot on the floor: the 3.1 m bus has
        // its centre at 1.55.
        shape.mesh = eng::MeshBuilder().Box(c.size, eng::Color::White(), eng::Pose({0, c.size.y * 0.5f, 0})).Build(c.name);
        // There is no ground in this scene, so a kinematic body keeps the vehicle from falling.
        body.AddComponent<eng::Rigidbody>().SetKinematic(true);
        body.AddComponent<CarController>();
        eng::GameObject& camObj = eng::GameObject::Create("VehicleCamera");
        auto& cam = camObj.AddComponent<eng::Camera>();
        cam.fieldOfView = 50.0f;
        auto& follow = camObj.AddComponent<VehicleCamera>();
        follow.SetTarget(&body.transform());
        Tick(2);
        const eng::Vec3 eye = camObj.transform().position(), forward = camObj.transform().forward();
        const float nose = c.size.z * 0.5f;
        // Stops the test here if the view is level or upward, because the next line divides by
        // this value and needs it negative.
        ASSERT_LT(forward.y, -0.05f) << "looks down at the road";
        // Follows the line of sight down to the road at y 0. From an eye 3 m up with forward.y at
        // -0.1, that is 30 m along the view.
        const eng::Vec3 ground = eye + forward * (-eye.y / forward.y);
        EXPECT_GT(ground.z - nose, 2.0f) << "the middle of the picture is road ahead of the nose, not the roof";
        EXPECT_LT(ground.z - nose, 25.0f) << "and near enough to steer by";
        // The road 15 m ahead of the nose is seen over the roof.
        const eng::Vec3 road(0, 0, nose + 15.0f);
        // Walks the sight line in hundredths, leaving out both ends, and fails if a point falls
        // within the body's box. For the bus the nose is at 5.25, so the road point is at z 20.25.
        for (int i = 1; i < 100; ++i) {
            const eng::Vec3 p = glm::mix(eye, road, i / 100.0f);
            const bool inside = std::abs(p.x) < c.size.x * 0.5f && p.y < c.size.y && std::abs(p.z) < c.size.z * 0.5f;
            ASSERT_FALSE(inside) << "the body hides the road ahead";
        }
        const eng::Vec3 seen = cam.WorldToViewportPoint(road);
        // Viewport height runs from 0 to 1, so the road point has to be in the picture with a
        // twentieth to spare at top and bottom.
        EXPECT_GT(seen.y, 0.05f);
        EXPECT_LT(seen.y, 0.95f);
        if (std::string(c.name) == "car") {
            carHeight = eye.y;
            carBack = -eye.z;
        } else {
            EXPECT_GT(eye.y, carHeight + 2.0f) << "a tall body is seen from higher up";
            EXPECT_GT(-eye.z, carBack + 2.0f) << "and from further back";
        }
        // Each vehicle stands at the origin, so the last one and its camera must be gone at once,
        // before the next is built.
        eng::DestroyImmediate(body);
        eng::DestroyImmediate(camObj);
    }
}

TEST_F(Camera, ABodyOffTheRoadIsLookedAtOverItsTop) {
    // A plane, 30 m long and 6 m tall, with no car controller: no road to show ahead of it.
    eng::GameObject& plane = eng::GameObject::Create("Plane");
    // Far above y 0, so a camera that aimed at a road down there would fail the direction check.
    plane.transform().SetPosition({0, 300, 0});
    auto& shape = eng::GameObject::Create("Shape", plane.transform()).AddComponent<eng::MeshRenderer>();
    shape.mesh = eng::MeshBuilder().Box({30, 6, 30}, eng::Color::White(), eng::Pose({0, 3, 0})).Build("Plane");
    eng::GameObject& camObj = eng::GameObject::Create("VehicleCamera");
    camObj.AddComponent<eng::Camera>();
    auto& follow = camObj.AddComponent<VehicleCamera>();
    follow.SetTarget(&plane.transform());
    Tick(2);
    const eng::Vec3 top = plane.transform().position() + eng::Vec3(0, follow.chaseLookHeight + 4.5f, 0);
    // A dot product over 0.9999 allows less than one degree between the view and the line to the
    // top.
    EXPECT_GT(glm::dot(camObj.transform().forward(), eng::Normalized(top - camObj.transform().position())), 0.9999f);
    // The plane is at z 0, so the camera's z is its distance back; the last 0.01 is slack for
    // rounding.
    EXPECT_LT(camObj.transform().position().z, -(follow.chaseDistance + 12.75f) + 0.01f) << "back by its size";
}

}  // namespace
}  // namespace vehicle::test
