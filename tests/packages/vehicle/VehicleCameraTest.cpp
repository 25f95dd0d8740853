// The vehicle camera: each view puts it where a player expects it, the hook hears the view every
// frame, and the chase field of view grows with speed between its minimum and maximum.
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "packages/vehicle/VehicleCamera.h"
#include "support/EngineFixture.h"

namespace vehicle::test {
namespace {

using Camera = eng::test::EngineTest;

struct Rig {
    eng::GameObject* car;
    eng::Rigidbody* body;
    VehicleCamera* follow;
    eng::Camera* camera;
};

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
        float minBack, maxBack;  // camera z in the car's frame
        float minUp, maxUp;      // camera y in the car's frame
    };
    const ViewCase cases[] = {{CameraView::Chase, -8.0f, -5.0f, 1.5f, 3.0f},
                              {CameraView::FirstPerson, -0.5f, 1.0f, 0.5f, 1.5f},
                              {CameraView::Wheel, -0.5f, 1.5f, -0.5f, 0.6f}};
    for (const ViewCase& c : cases) {
        rig.follow->SetView(c.view);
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
    rig.follow->NextView();  // from the wheel view round to the chase view
    EXPECT_EQ(rig.follow->view(), CameraView::Chase);
}

TEST_F(Camera, ChaseFieldOfViewFollowsSpeedBetweenMinimumAndMaximum) {
    Rig rig = MakeRig();
    rig.follow->chaseFovMin = 80.0f;
    rig.follow->chaseFovMax = 100.0f;
    rig.follow->fovFullSpeed = 150.0f;
    const struct {
        float kmh, fov;
    } cases[] = {{0, 80}, {75, 90}, {150, 100}, {300, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kmh);
        rig.body->SetVelocity({0, 0, c.kmh / 3.6f});
        Tick(2);
        EXPECT_NEAR(rig.follow->targetSpeed(), c.kmh, 0.5f);
        EXPECT_NEAR(rig.camera->fieldOfView, c.fov, 0.2f);
    }
    rig.follow->SetView(CameraView::FirstPerson);
    Tick();
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, rig.follow->firstPersonFov) << "speed widens only the chase view";
}

}  // namespace
}  // namespace vehicle::test
