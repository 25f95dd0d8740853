// Rigid-body motion: the four force modes, impulse against mass, kinematic switching,
// teleports, world gravity and explosions.
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Checks how forces, switches and direct changes to the transform alter a body's velocity and
// position. Most tests tick with kStep, so the result of one physics step can be worked out by
// hand. Floating removes gravity where a push should be the sole cause of motion. The usual order
// is to create the bodies, tick once, apply the push or change, tick again and then read the
// result.
constexpr double kStep = 0.02;  // one frame of this length is exactly one physics step

/// A body floating in empty space (no gravity), awake and settled.
Rigidbody& Floating(const std::string& name, const Vec3& at, float mass) {
    GameObject& go = DynamicBox(name, at, mass);
    auto& rb = *go.GetComponent<Rigidbody>();
    // With gravity off and no spin damping, the velocity read after a push comes from that push.
    rb.SetUseGravity(false);
    rb.SetAngularDrag(0.0f);
    return rb;
}

// Force and Acceleration act over the length of the step; Impulse and VelocityChange take effect
// in full at once. Force and Impulse are divided by the mass. With mass 2, a Force of 4 gives 4 /
// 2 * 0.02 = 0.04 m/s, while an Impulse of 4 on mass 5 gives 0.8 m/s.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float expectedDeltaV;  // after one 0.02 s step, for a push of 4 along +x
};

class ForceModes : public EngineTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, OneStepChangesVelocityAsTheModeSays) {
    Rigidbody& rb = Floating("Body", {0, 0, 0}, GetParam().mass);
    Tick(1, kStep);
    rb.AddForce({4, 0, 0}, GetParam().mode);
    // Exactly one step: a second one would go beyond what the table expects.
    Tick(1, kStep);
    EXPECT_NEAR(rb.velocity().x, GetParam().expectedDeltaV, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForceModes,
    ::testing::Values(ForceCase{"ForceMass2", ForceMode::Force, 2, 4.0f / 2 * 0.02f},
                      ForceCase{"ForceMass8", ForceMode::Force, 8, 4.0f / 8 * 0.02f},
                      ForceCase{"AccelerationIgnoresMass", ForceMode::Acceleration, 8, 4.0f * 0.02f},
                      ForceCase{"ImpulseMass1", ForceMode::Impulse, 1, 4.0f},
                      ForceCase{"ImpulseMass5", ForceMode::Impulse, 5, 4.0f / 5},
                      ForceCase{"VelocityChangeIgnoresMass", ForceMode::VelocityChange, 5, 4.0f}),
    [](const auto& info) { return std::string(info.param.name); });

using RigidbodyMotion = EngineTest;

TEST_F(RigidbodyMotion, RelativeForceAndConstraintsFollowTheBodyAxes) {
    Rigidbody& turned = Floating("Turned", {0, 0, 0}, 1);
    turned.transform().SetRotation(AngleAxis(90, Vector3::up));  // its forward is world +x
    Rigidbody& pinned = Floating("Pinned", {5, 0, 0}, 1);
    // The flags combine as bits. Movement along y stays free, so the same push shows one blocked
    // axis and one open axis.
    pinned.SetConstraints(kFreezePositionX | kFreezeRotation);
    Tick(1, kStep);
    // A push along the body's own +z must come out as world +x. If it were applied in world axes,
    // the 3 m/s would show up in z.
    turned.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    pinned.AddForce({3, 3, 0}, ForceMode::VelocityChange);
    Tick(1, kStep);
    EXPECT_NEAR(turned.velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(turned.velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(pinned.velocity().x, 0.0f, 1e-6f) << "frozen axis";
    EXPECT_NEAR(pinned.velocity().y, 3.0f, 1e-4f);
}

TEST_F(RigidbodyMotion, KinematicOnStopsTheBodyAndOffStartsItAtRestWhereItStands) {
    GameObject& go = DynamicBox("Crate", {0, 50, 0});
    auto& rb = *go.GetComponent<Rigidbody>();
    // Half a second of falling gives about -4.9 m/s, so there is real speed for the switch to
    // remove.
    RunFor(0.5);
    ASSERT_LT(rb.velocity().y, -3.0f);

    rb.SetKinematic(true);
    const Vec3 held = go.transform().position();
    RunFor(0.5);
    EXPECT_EQ(go.transform().position(), held) << "kinematic bodies ignore gravity";
    go.transform().SetPosition({3, 40, 0});  // moved by hand while kinematic
    // One step while still kinematic lets the body take over the pose set by hand before it
    // becomes dynamic again.
    Tick(1, kStep);
    rb.SetKinematic(false);
    EXPECT_EQ(rb.velocity(), Vector3::zero);
    Tick(1, kStep);
    EXPECT_NEAR(go.transform().position().x, 3.0f, 1e-4f) << "no jump back to the old pose";
    EXPECT_NEAR(go.transform().position().y, 40.0f, 0.01f);
    // One step of gravity from rest gives about -0.196 m/s. The old speed would have shown up as
    // nearly -5.
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 1e-3f) << "falls from rest, not at its old speed";

    // On and straight off in one call stops a moving body in place (the nitro refill relies on it).
    RunFor(0.5);
    // No step runs between the two calls, so switching must clear the velocity at once.
    rb.SetKinematic(true);
    rb.SetKinematic(false);
    EXPECT_EQ(rb.velocity(), Vector3::zero);
}

TEST_F(RigidbodyMotion, SettingTheTransformTeleportsADynamicBodyAndKeepsItsVelocity) {
    Rigidbody& rb = Floating("Puck", {0, 0, 0}, 1);
    Tick(1, kStep);
    rb.SetVelocity({5, 0, 0});
    Tick(5, kStep);
    // Five steps at 5 m/s have brought the puck to x = 0.5. The new position replaces that, and
    // the next step adds 5 * 0.02 = 0.1 to it.
    rb.transform().SetPosition({100, 0, 0});
    Tick(1, kStep);
    EXPECT_NEAR(rb.transform().position().x, 100.0f + 5 * 0.02f, 1e-3f);
    EXPECT_NEAR(rb.position().x, rb.transform().position().x, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f);
}

TEST_F(RigidbodyMotion, AGravityChangeReachesFallingAndSleepingBodies) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& resting = DynamicBox("Resting", {0, 0.5f, 0});
    Rigidbody& falling = *DynamicBox("Falling", {10, 100, 10}).GetComponent<Rigidbody>();
    RunFor(4.0);
    // Without this check the test could pass with a body that was awake all along and never needed
    // waking.
    ASSERT_TRUE(resting.GetComponent<Rigidbody>()->IsSleeping()) << "the setup wants a body asleep on the ground";

    Physics::SetGravity({0, 5, 0});
    EXPECT_EQ(Physics::gravity(), Vec3(0, 5, 0));
    const float before = falling.velocity().y;
    RunFor(1.0);
    // From rest at y = 0.5, one second at 5 m/s² lifts the box by about 2.5 m, to roughly y = 3.
    EXPECT_GT(resting.transform().position().y, 2.0f) << "the sleeper woke and fell upwards";
    EXPECT_NEAR(falling.velocity().y - before, 5.0f, 0.1f);
}

TEST_F(RigidbodyMotion, AnExplosionPushesAwayWithLinearFalloff) {
    Rigidbody& near = Floating("Near", {2, 0, 0}, 1);
    Rigidbody& far = Floating("Far", {0, 0, -4}, 1);
    Rigidbody& outside = Floating("Outside", {0, 6, 0}, 1);
    Tick(1, kStep);
    // All three bodies have mass 1, so the impulse equals the change in speed. It fades with the
    // distance to the body's centre: 2 of 5 leaves 6, 4 of 5 leaves 2, and at 6 nothing is left.
    for (Rigidbody* rb : {&near, &far, &outside}) rb->AddExplosionForce(10, Vector3::zero, 5, 0, ForceMode::Impulse);
    Tick(1, kStep);
    EXPECT_GT(near.velocity().x, 0.0f);
    EXPECT_LT(far.velocity().z, 0.0f) << "away from the blast";
    EXPECT_NEAR(glm::length(near.velocity()), 10.0f * (1 - 2.0f / 5), 1e-3f);
    EXPECT_NEAR(glm::length(far.velocity()), 10.0f * (1 - 4.0f / 5), 1e-3f);
    EXPECT_EQ(outside.velocity(), Vector3::zero) << "beyond the radius";

    Rigidbody& lifted = Floating("Lifted", {3, 0, 50}, 1);  // away from the others
    Tick(1, kStep);
    // The body is 3 to the side, and the modifier is also 3. Taking the blast from 3 lower makes
    // the push equally strong sideways and upwards, hence the equal speeds below.
    lifted.AddExplosionForce(10, {0, 0, 50}, 0, 3, ForceMode::Impulse);
    Tick(1, kStep);
    EXPECT_NEAR(lifted.velocity().y, lifted.velocity().x, 1e-3f) << "an upwards modifier lifts as it pushes";
}

TEST_F(RigidbodyMotion, MovePositionCarriesAKinematicBodyAndPushesWhatIsInTheWay) {
    StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& pusher = DynamicBox("Pusher", {-3, 0.5f, 0});
    auto& rb = *pusher.GetComponent<Rigidbody>();
    rb.SetKinematic(true);
    GameObject& crate = DynamicBox("Crate", {0, 0.5f, 0});
    RunFor(0.5);
    for (int i = 0; i < 100; ++i) {
        // Each target is 0.05 from where the body is now, and a step follows before the next one
        // is set. A hundred moves carry the pusher from x = -3 to x = 2.
        rb.MovePosition(rb.position() + Vec3(0.05f, 0, 0));
        Tick(1, kStep);
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-3f);
    // The pusher's front face ends at x = 2.5, so a crate still ahead of it must have its centre
    // beyond that.
    EXPECT_GT(crate.transform().position().x, 2.5f) << "the crate was shoved along";
}

TEST_F(RigidbodyMotion, AFallingBodyHangsInTheAirWhileTheAppIsPausedAndFallsOnAtItsSpeed) {
    Rigidbody& rb = *DynamicBox("Crate", {0, 50, 0}).GetComponent<Rigidbody>();
    RunFor(0.5, kStep);
    const Vec3 at = rb.transform().position();
    const Vec3 speed = rb.velocity();
    ASSERT_LT(speed.y, -4.0f);
    Engine::Get().PauseApplication();
    RunFor(2.0, kStep);
    // Exact comparison: while paused, the body must not be stepped at all.
    EXPECT_EQ(rb.transform().position(), at);
    EXPECT_EQ(rb.velocity(), speed);
    Engine::Get().ResumeApplication();
    Tick(1, kStep);  // the frame after the resume is one ordinary step from where it hung
    // If the two paused seconds were caught up on now, the speed would grow by almost 20 m/s
    // instead of 0.196.
    EXPECT_NEAR(rb.velocity().y, speed.y - 9.81f * kStep, 0.02f);
    // The step updates the velocity first and then moves the body with the new value, so the
    // expected position uses the speed read after the tick.
    EXPECT_NEAR(rb.transform().position().y, at.y + rb.velocity().y * kStep, 0.02f);
}

}  // namespace
}  // namespace eng::test
