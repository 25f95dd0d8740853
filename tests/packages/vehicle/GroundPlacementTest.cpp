// Putting a car down where it appears: wheels at rest on the ground under each of them, upright
// with its heading kept, whatever it was left as; bodies that move are not ground.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/GroundPlacement.h"
#include "VehicleTestScene.h"
#include "support/EngineFixture.h"

#include <string>

namespace vehicle::test {
namespace {

using Placement = eng::test::EngineTest;

eng::GameObject& Block(const char* name, const eng::Vec3& centre, const eng::Vec3& size) {
    eng::GameObject& g = eng::GameObject::Create(name);
    g.transform().SetPosition(centre);
    g.AddComponent<eng::BoxCollider>().SetSize(size);
    return g;
}

TEST_F(Placement, TheCarComesDownOnItsWheelsUprightWithItsHeadingWhereverItWasLeft) {
    Ground();                                               // top at y 0
    Block("Kerb", {0, 0.1f, 40}, {20, 0.2f, 20});           // a block 0.2 high from z 30 to 50
    Block("Roof", {40, 5, 0}, {20, 10, 20});                // a roof at y 10
    eng::GameObject& crate = Block("Crate", {-40, 1, 0}, {4, 2, 4});
    crate.AddComponent<eng::Rigidbody>().SetKinematic(true);  // moves: not ground
    CarController& car = Car("Car", {0, 0.8f, -40});
    Tick();
    struct Case {
        const char* where;
        eng::Vec3 at;
        eng::Vec3 leftAs;  // Euler degrees the car was left with
        float ground;      // the highest surface under its wheels
        float yaw;         // the heading it keeps
        bool settles = true;  // nothing stands where it comes down
    };
    for (Case c : {Case{"flat ground", {0, 0, 0}, {0, 30, 0}, 0.0f, 30},
                   Case{"on its end", {10, 2, -10}, {90, 120, 0}, 0.0f, 120},
                   Case{"on its roof", {-10, 0, -10}, {0, 250, 180}, 0.0f, 250},
                   Case{"astride the kerb", {0, 0, 30}, {0, 0, 0}, 0.2f, 0},
                   Case{"on a roof", {40, 10, 0}, {0, 90, 0}, 10.0f, 90},
                   Case{"over a moving crate", {-40, 2, 0}, {0, 0, 0}, 0.0f, 0, false}}) {
        SCOPED_TRACE(c.where);
        car.transform().SetRotation(eng::QuatFromEuler(c.leftAs));
        car.rigidbody()->SetVelocity({0, 5, 3});
        ASSERT_TRUE(PlaceOnGround(car, c.at));
        const eng::Transform& t = car.transform();
        EXPECT_NEAR(t.up().y, 1.0f, 1e-4f) << "upright";
        EXPECT_NEAR(t.eulerAngles().y, c.yaw, 0.1f) << "heading kept";
        EXPECT_NEAR(t.position().x, c.at.x, 1e-4f);
        EXPECT_NEAR(t.position().z, c.at.z, 1e-4f);
        // The lowest wheel's tyre meets the surface at the spring's rest (a little sag).
        float lowest = 1e9f;
        for (const CarWheel& w : car.wheels()) {
            const eng::Vec3 hub = w.collider->transform().TransformPoint(w.collider->center());
            lowest = std::min(lowest, hub.y - w.collider->suspensionDistance() - w.collider->radius());
        }
        EXPECT_NEAR(lowest, c.ground, 0.1f) << "wheels resting on the surface";
        EXPECT_LT(lowest, c.ground + 1e-3f) << "no wheel hangs above it";
        EXPECT_EQ(car.rigidbody()->velocity(), eng::Vec3(0, 0, 0)) << "at rest";
        if (!c.settles) continue;
        RunFor(1.0);
        int grounded = 0;
        for (const CarWheel& w : car.wheels()) grounded += w.collider->isGrounded() ? 1 : 0;
        EXPECT_EQ(grounded, 4) << "after a second every wheel is on the ground";
        EXPECT_GT(car.transform().up().y, 0.99f) << "and it stays upright";
    }
}

TEST_F(Placement, WithNoGroundUnderItTheCarStaysWhereItWasOnlyUpright) {
    CarController& car = Car("Car", {0, 20, 0});
    car.transform().SetRotation(eng::QuatFromEuler({0, 45, 90}));
    Tick();
    EXPECT_FALSE(PlaceOnGround(car, {5, 3, 5}));
    EXPECT_EQ(car.transform().position(), eng::Vec3(0, 20, 0));
    EXPECT_NEAR(car.transform().up().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vehicle::test
