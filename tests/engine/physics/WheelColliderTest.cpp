// A four-wheeled car on ray-cast suspension: it settles on its springs, drives forward under
// motor torque, stops under brake torque, steers right for a positive angle, and its wheels
// are seen by triggers as colliders of the car.
#include "engine/physics/WheelCollider.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Handles to a car in the scene; the pointers do not own anything. The wheels are in the order
// BuildCar adds them: left rear, left front, right rear, right front.
struct Car {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
    // Every wheel gets the same three values, front and rear alike. Leaving out the steer argument
    // sets the wheels straight again.
    void Drive(float motor, float brake, float steer = 0.0f) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
            w->steerAngle = steer;
        }
    }
    bool AllGrounded() const {
        for (WheelCollider* w : wheels)
            if (!w->isGrounded()) return false;
        return true;
    }
};

Car BuildCar() {
    Car car;
    car.root = &GameObject::Create("Car");
    // The hubs start level with the root at 0.9. Radius and suspension travel add up to 0.7, so
    // the car begins clear of a road at y = 0 and drops onto its springs.
    car.root->transform().SetPosition({0, 0.9f, 0});
    car.body = &car.root->AddComponent<Rigidbody>();
    car.body->SetMass(1000);
    // The box sits on a child without a body of its own, so it belongs to the car's body while
    // contacts still report it under the name Shell.
    GameObject& shell = GameObject::Create("Shell", car.root->transform());
    auto& box = shell.AddComponent<BoxCollider>();
    box.SetSize({1.8f, 0.6f, 4.0f});
    // The underside is 0.4 - 0.3 = 0.1 above the root, which keeps the chassis higher than the
    // hubs.
    box.SetCenter({0, 0.4f, 0});
    for (float x : {-0.8f, 0.8f})
        for (float z : {-1.4f, 1.4f}) {
            GameObject& w = GameObject::Create("Wheel", car.root->transform());
            w.transform().SetLocalPosition({x, 0, z});
            auto& wheel = w.AddComponent<WheelCollider>();
            wheel.SetRadius(0.4f);
            wheel.SetSuspensionDistance(0.3f);
            car.wheels.push_back(&wheel);
        }
    return car;
}

using Wheels = EngineTest;

TEST_F(Wheels, ACarSettlesDrivesForwardAndBrakesToAStop) {
    StaticBox("Road", {0, -0.5f, 0}, {200, 1, 200});
    Car car = BuildCar();
    RunFor(1.5);
    ASSERT_TRUE(car.AllGrounded());
    const float restHeight = car.root->transform().position().y;
    // The hubs are level with the root, so a height above the wheel radius of 0.4 means the
    // suspension is carrying the car.
    EXPECT_GT(restHeight, 0.4f) << "the springs hold the chassis up";
    EXPECT_LT(glm::length(car.body->velocity()), 0.05f) << "at rest on its springs";

    car.Drive(600, 0);
    RunFor(3.0);
    EXPECT_GT(car.root->transform().position().z, 2.0f) << "forward is +z";
    EXPECT_GT(car.body->velocity().z, 2.0f);
    EXPECT_NEAR(car.root->transform().position().x, 0.0f, 0.2f) << "straight, no steer";
    EXPECT_GT(car.wheels[0]->rpm(), 10.0f) << "wheels roll forward";

    // The motor is cut in the same call that applies the brakes, so the wheels have nothing to
    // work against.
    car.Drive(0, 3000);
    RunFor(3.0);
    EXPECT_LT(glm::length(car.body->velocity()), 0.1f) << "brakes stop it";
    EXPECT_NEAR(car.wheels[0]->rpm(), 0.0f, 1.0f);
}

TEST_F(Wheels, APositiveSteerAngleTurnsRight) {
    StaticBox("Road", {0, -0.5f, 0}, {200, 1, 200});
    Car car = BuildCar();
    RunFor(1.0);
    car.Drive(600, 0, 25);
    RunFor(3.0);
    EXPECT_GT(car.root->transform().position().x, 0.5f) << "right is +x";
    Vec3 hub;
    Quat turn;
    // Wheel 1 is the left front one, at x = -0.8 and z = 1.4.
    car.wheels[1]->GetWorldPose(hub, turn);
    // A turn of 25 degrees to the right swings the axle's right end backwards to z = -sin 25,
    // about -0.42, before any turn of the car itself. Rolling spins the wheel about this axle and
    // so does not change it.
    EXPECT_LT((turn * Vector3::right).z, -0.3f) << "a front wheel's axle turns with the steer";
}

TEST_F(Wheels, WheelsEnteringATriggerLeadBackToTheCar) {
    StaticBox("Road", {0, -0.5f, 0}, {200, 1, 200});
    // A strip on the road only the tyres reach; the chassis passes well above it.
    GameObject& strip = StaticBox("Strip", {0, 0.1f, 8}, {10, 0.2f, 1}, true);
    // The strip is a trigger reaching from z = 7.5 to 8.5. The front wheels start at z = 1.4, so
    // the car must drive about six metres before the log sees anything.
    auto& log = strip.AddComponent<ContactLog>();
    Car car = BuildCar();
    RunFor(1.0);
    car.Drive(800, 0);
    RunFor(4.0);
    ASSERT_GE(log.Count("TriggerEnter:Wheel"), 4) << "each wheel is a collider of its own";
    EXPECT_EQ(log.lastTriggerBody, car.body);
    EXPECT_EQ(log.Count("TriggerEnter:Shell"), 0);
}

}  // namespace
}  // namespace eng::test
