// The drone flight model flies each of its eight inputs the way it names, holds its height with
// none, cancels opposite inputs; the flight camera follows the shown drone and zooms within its
// limits; the smooth-follow camera settles behind and above its target.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/drone/DroneFlight.h"
#include "packages/drone/FlightCamera.h"
#include "packages/drone/Propellers.h"
#include "packages/followcam/SmoothFollow.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace drone::test {
namespace {

// These tests set a drone's input fields directly, let time run and measure where the body went,
// so they cover the flight model and the physics together. The propeller test reads a spin speed
// computed from the same inputs, and the camera tests compare the rig's position with a point
// worked out from the target's place and heading. Distances carry tolerances because the motion is
// simulated or smoothed, while the zoom limits and the spin speed are expected to match.
class DroneTest : public eng::test::EngineTest {
protected:
    // The body and its mass are in place before DroneFlight is added, since the flight model moves
    // the drone through its rigidbody.
    DroneFlight& MakeDrone(const eng::Vec3& at, bool gravity = true) {
        eng::GameObject& go = eng::GameObject::Create("Drone");
        go.transform().SetPosition(at);
        go.AddComponent<eng::BoxCollider>().SetSize({2, 0.5f, 2});
        auto& rb = go.AddComponent<eng::Rigidbody>();
        rb.SetMass(3.0f);
        rb.SetUseGravity(gravity);
        return go.AddComponent<DroneFlight>();
    }
    static float Yaw(const DroneFlight& d) { return d.transform().eulerAngles().y; }
};

TEST_F(DroneTest, EachOfTheEightInputsFliesItsOwnWay) {
    struct Case {
        // A pointer to the member lets one loop set a different input for each case.
        float DroneFlight::*input;
        eng::Vec3 direction;  // of travel; zero for the turns
        float yawSign;        // of the turn
        const char* name;
    };
    const Case cases[] = {
        {&DroneFlight::forward, {0, 0, 1}, 0, "forward"},     {&DroneFlight::backward, {0, 0, -1}, 0, "backward"},
        {&DroneFlight::rightward, {1, 0, 0}, 0, "rightward"}, {&DroneFlight::leftward, {-1, 0, 0}, 0, "leftward"},
        {&DroneFlight::upward, {0, 1, 0}, 0, "upward"},       {&DroneFlight::downward, {0, -1, 0}, 0, "downward"},
        {&DroneFlight::rotateRight, {0, 0, 0}, 1, "rotate-right"}, {&DroneFlight::rotateLeft, {0, 0, 0}, -1, "rotate-left"},
    };
    for (const Case& c : cases) {
        // Each case gets a new drone, so no speed or tilt is carried over, and 50 m leaves plenty
        // of room to descend.
        DroneFlight& d = MakeDrone({0, 50, 0});
        Tick();
        const eng::Vec3 start = d.transform().position();
        d.*c.input = 1.0f;
        RunFor(1.0);
        const eng::Vec3 moved = d.transform().position() - start;
        if (c.yawSign == 0) {
            // The dot product is the distance flown along the wanted direction, and what remains
            // after removing it is drift. A move of (0.2, 0, 5) with forward wanted gives 5 along
            // and 0.2 off the line.
            EXPECT_GT(glm::dot(moved, c.direction), 3.0f) << c.name;
            EXPECT_LT(glm::length(moved - c.direction * glm::dot(moved, c.direction)), 0.5f) << c.name << ": it drifted off its line";
        } else {
            // The remainder brings the angle into -180 to 180, so a left turn reported as 300
            // degrees becomes -60 and its sign can be compared.
            const float yaw = std::remainder(Yaw(d), 360.0f);
            EXPECT_GT(yaw * c.yawSign, 30.0f) << c.name << " turned to " << yaw;
            EXPECT_LT(glm::length(moved), 0.5f) << c.name << ": a turn moves nothing";
        }
        eng::Destroy(d.gameObject());
        // The tick lets the removal take effect before the next drone appears in the same spot.
        Tick();
    }
}

TEST_F(DroneTest, WithNoInputItHoversAndOppositeInputsCancel) {
    // Hovering must hold both when there is weight to offset and when there is none; lift that
    // ignored the setting would fail one of the two.
    for (bool gravity : {true, false}) {
        DroneFlight& d = MakeDrone({0, 40, 0}, gravity);
        d.upward = d.downward = 1.0f;
        d.forward = d.backward = 1.0f;
        RunFor(2.0);
        EXPECT_NEAR(d.transform().position().y, 40.0f, 0.3f) << "gravity " << gravity;
        EXPECT_NEAR(d.transform().position().z, 0.0f, 0.3f) << "gravity " << gravity;
        d.ClearInputs();
        d.externalInput = false;
        d.forward = 1.0f;  // ignored while external input is off
        RunFor(1.0);
        EXPECT_NEAR(d.transform().position().z, 0.0f, 0.3f) << "gravity " << gravity;
        eng::Destroy(d.gameObject());
        Tick();
    }
}

TEST_F(DroneTest, FullSpeedIsTheTunedSpeedAndItTurnsWithItsHeading) {
    DroneFlight& d = MakeDrone({0, 30, 0});
    d.maxSpeed = 12.0f;
    d.forward = 1.0f;
    // Two full inputs of 12 m/s each would add up to about 17 if the combined speed were not
    // limited.
    d.rightward = 1.0f;  // diagonal: no faster than straight
    RunFor(4.0);
    const eng::Vec3 v = d.GetComponent<eng::Rigidbody>()->velocity();
    // The vertical part is left out, as the tuned speed is checked for level flight.
    EXPECT_NEAR(glm::length(eng::Vec3{v.x, 0, v.z}), 12.0f, 0.5f);
    d.ClearInputs();
    d.transform().SetRotation(eng::QuatFromEuler({0, 90, 0}));
    // The drone was also moving east, so its old speed must die away first; otherwise it could
    // pass the check below without following its new heading.
    RunFor(2.0);
    const eng::Vec3 before = d.transform().position();
    d.forward = 1.0f;
    RunFor(1.0);
    EXPECT_GT(d.transform().position().x - before.x, 3.0f) << "forward follows the heading (east after a right turn)";
}

TEST_F(DroneTest, PropellersSpinFasterTheHarderItFlies) {
    DroneFlight& d = MakeDrone({0, 10, 0});
    auto& props = d.gameObject().AddComponent<Propellers>();
    props.idleSpeed = 100.0f;
    props.speedPerInput = 50.0f;
    EXPECT_FLOAT_EQ(props.SpinSpeed(), 100.0f);
    d.forward = 1.0f;
    d.upward = 0.5f;
    // The inputs are summed: 100 + 50 × (1 + 0.5) = 175.
    EXPECT_FLOAT_EQ(props.SpinSpeed(), 175.0f);
}

TEST_F(DroneTest, TheFlightCameraFollowsTheShownDroneAndZoomsWithinItsLimits) {
    DroneFlight& a = MakeDrone({0, 20, 0});
    DroneFlight& b = MakeDrone({100, 20, 0});
    // Hiding the first drone makes the camera pass over it and take the second, although the first
    // comes earlier in the list.
    a.gameObject().SetActive(false);
    eng::GameObject& rig = eng::GameObject::Create("Cam");
    auto& cam = rig.AddComponent<FlightCamera>();
    cam.drones = {a, b};
    cam.distance = 10.0f;
    cam.height = 4.0f;
    Tick();
    EXPECT_EQ(cam.followed(), &b);
    // Snap skips the smoothing, so the place can be checked closely: the drone at (100, 20, 0)
    // faces +Z, and 4 up and 10 back give (100, 24, -10).
    cam.Snap();
    EXPECT_NEAR(glm::length(rig.transform().position() - eng::Vec3{100, 24, -10}), 0.0f, 0.01f) << "behind and above";
    a.gameObject().SetActive(true);
    Tick();
    EXPECT_EQ(cam.followed(), &a) << "the first shown drone wins";

    // Scrolling forward shortens the distance. The large value drives it well past the limit, so
    // the result must be the limit itself.
    eng::Input::SetAxisOverride("Mouse ScrollWheel", 10.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(cam.distance, cam.minDistance);
    eng::Input::SetAxisOverride("Mouse ScrollWheel", -10.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(cam.distance, cam.maxDistance);
    // A scroll left in force would go on changing the distance during the next check.
    eng::Input::ClearOverrides();

    cam.NextView();
    Tick();
    EXPECT_EQ(cam.view, FlightView::FirstPerson);
    // The drone has not turned, so its nose offset can be added in world axes.
    EXPECT_LT(glm::length(rig.transform().position() - (a.transform().position() + cam.noseOffset)), 0.5f);
}

TEST_F(DroneTest, SmoothFollowSettlesBehindAndAboveItsTarget) {
    eng::GameObject& target = eng::GameObject::Create("Target");
    // A yaw of 90 degrees faces the target along +X, so 8 behind is x = 5 - 8 = -3, and 3 above is
    // y = 13.
    target.transform().SetPositionAndRotation({5, 10, 5}, eng::QuatFromEuler({0, 90, 0}));
    eng::GameObject& rig = eng::GameObject::Create("Follow");
    auto& follow = rig.AddComponent<followcam::SmoothFollow>();
    follow.target = &target.transform();
    follow.distance = 8.0f;
    follow.height = 3.0f;
    RunFor(5.0);
    EXPECT_NEAR(glm::length(rig.transform().position() - eng::Vec3{-3, 13, 5}), 0.0f, 0.2f)
        << rig.transform().position().x << ", " << rig.transform().position().y << ", " << rig.transform().position().z;
    const eng::Vec3 look = rig.transform().forward();
    // A dot product above 0.99 means the camera looks within about 8 degrees of the target.
    EXPECT_GT(glm::dot(look, glm::normalize(target.transform().position() - rig.transform().position())), 0.99f);
}

}  // namespace
}  // namespace drone::test
