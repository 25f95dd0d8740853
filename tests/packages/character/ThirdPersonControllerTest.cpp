/*
 * Runs a character on a simulated floor and checks its motion against worked numbers: walking,
 * turning, jumping, falling, sprinting and root motion. The tests set input or fields on the
 * controller, advance the scene with Tick or RunFor, then read position, speed or event counts.
 * Most feed the controller directly, while the last goes through a named axis and the input
 * component. Tests that loop over cases build a floor and a character in each pass and destroy
 * both, so no case meets what another left behind.
 */
#include "CharacterTestScene.h"

#include "engine/anim/ClipBuilder.h"
#include "engine/core/Time.h"
#include "packages/character/CharacterInput.h"

#include <cmath>

namespace character::test {
namespace {

using eng::Vec3;

struct YawCase {
    float cameraYaw;
    Vec3 expectedDirection;
};

class WalkRelativeToCamera : public CharacterTest, public ::testing::WithParamInterface<YawCase> {};

TEST_P(WalkRelativeToCamera, ForwardInputWalksAlongTheCameraYaw) {
    Floor();
    eng::GameObject& cam = eng::GameObject::Create("Cam");
    cam.transform().SetEulerAngles({20, GetParam().cameraYaw, 0});  // a tilted camera still walks flat
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    hero.cameraTransform = &cam.transform();
    // Lets the character settle on the floor before the start is measured.
    Tick(10);
    const Vec3 start = hero.transform().position();
    hero.SetMoveInput({0, 1});
    RunFor(1.0);
    Vec3 moved = hero.transform().position() - start;
    // Height is dropped so that settling on the floor does not count as walking.
    moved.y = 0;
    // The band of 0.8 to 1.05 leaves room for speeding up from rest. A dot product above 0.99
    // allows about 8 degrees off the expected direction.
    EXPECT_GT(glm::length(moved), hero.walkSpeed * 0.8f);
    EXPECT_LT(glm::length(moved), hero.walkSpeed * 1.05f);
    EXPECT_GT(glm::dot(eng::Normalized(moved), GetParam().expectedDirection), 0.99f);
    // It ends up facing where it walks.
    EXPECT_GT(glm::dot(hero.transform().forward(), GetParam().expectedDirection), 0.99f);
}

// Yaw turns from +z towards +x, so 90 walks along +x and -90 along -x.
INSTANTIATE_TEST_SUITE_P(Yaws, WalkRelativeToCamera,
                         ::testing::Values(YawCase{0, {0, 0, 1}}, YawCase{90, {1, 0, 0}}, YawCase{-90, {-1, 0, 0}},
                                           YawCase{180, {0, 0, -1}}));

TEST_F(CharacterTest, TurnsTowardsTheStickAtItsRotationSpeed) {
    for (float turnsPerSecond : {0.25f, 0.5f}) {
        eng::GameObject& floor = Floor();
        ThirdPersonController& hero = MakeCharacter({0, 0, 0});
        hero.freeRotationSpeed = turnsPerSecond;
        hero.walkSpeed = 0.01f;  // turning, not walking away
        Tick(5);
        // The turn is reckoned in physics steps, since a given number of frames need not hold the
        // same number of steps.
        const uint64_t before = steps();
        hero.SetMoveInput({1, 0});  // straight right: a 90 degree turn
        Tick(12);
        Tick(1);  // the last step's rotation reaches the transform
        // One 0.02 s step turns 1.8 degrees at 0.25 turns/s and 3.6 at 0.5, so ten steps give 18
        // and 36. The cap is the quarter turn asked for, and the tolerance below is one and a half
        // steps.
        const float expected = std::min(90.0f, turnsPerSecond * 360.0f * 0.02f * float(steps() - before));
        const float turned = hero.transform().eulerAngles().y;
        EXPECT_NEAR(turned, expected, 360.0f * turnsPerSecond * 0.02f * 1.5f) << turnsPerSecond << " turns/s";
        EXPECT_LT(turned, 89.0f);  // not snapped round
        eng::DestroyImmediate(floor);
        eng::DestroyImmediate(hero.gameObject());
    }
}

TEST_F(CharacterTest, JumpsLeavesTheGroundAndLandsOnce) {
    Floor();
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    int jumps = 0, lands = 0;
    hero.onJump.AddListener([&] { ++jumps; });
    hero.onLand.AddListener([&] { ++lands; });
    Tick(10);
    ASSERT_TRUE(hero.isGrounded());
    // Settling after the spawn may already have raised onLand, so the count starts again and
    // covers only the landing from the jump.
    lands = 0;
    hero.Jump();
    Tick(3);
    EXPECT_FALSE(hero.isGrounded());
    float peak = 0;
    // The limit of 120 frames makes a character that never lands fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 120 && !hero.isGrounded(); ++i) {
        Tick();
        peak = std::max(peak, hero.transform().position().y);
    }
    EXPECT_TRUE(hero.isGrounded());
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(lands, 1);
    // v²/2g with gravity and the default extra −10 m/s².
    const float expected = hero.jumpSpeed * hero.jumpSpeed / (2.0f * (9.81f + 10.0f));
    // The peak is sampled once a frame, so it can miss the true top a little. For scale, a
    // jumpSpeed of 5 would give 25 / 39.62, about 0.63 m.
    EXPECT_NEAR(peak, expected, 0.15f);
}

TEST_F(CharacterTest, JumpInTheAirDoesNothing) {
    Floor();
    // From 5 m up, the six frames of this test are far too few to reach the floor, so the jump is
    // asked for in mid-fall.
    ThirdPersonController& hero = MakeCharacter({0, 5, 0});
    int jumps = 0;
    hero.onJump.AddListener([&] { ++jumps; });
    Tick(3);
    hero.Jump();
    Tick(3);
    EXPECT_EQ(jumps, 0);
    // The refused jump must leave the fall alone as well as raise no event.
    EXPECT_LT(hero.rigidbody()->velocity().y, 0.0f);
}

TEST_F(CharacterTest, AirborneExtraAccelerationChangesTheFallTime) {
    struct Case {
        float extra;
    };
    const float height = 8.0f;
    for (Case c : {Case{0.0f}, Case{-10.0f}, Case{2.0f}}) {
        eng::GameObject& floor = Floor();
        ThirdPersonController& hero = MakeCharacter({0, height, 0});
        // The sign matters: a negative value adds to the downward pull and a positive one holds
        // the character back.
        hero.extraGravity = c.extra;
        const double start = eng::Time::time;
        // A character that never lands stops at 600 frames and shows up as a wrong time, not as a
        // hang.
        int frames = 0;
        while (!hero.isGrounded() && frames < 600) Tick(), ++frames;
        const double fell = eng::Time::time - start;
        // From d = a·t²/2, so t = sqrt(2d/a). The character counts as grounded once the floor is
        // within groundCheckDistance, so that part of the height is not fallen. Leaving it out, 8
        // m takes about 1.28 s with no extra, 0.90 s at -10 (9.81 + 10 = 19.81) and 1.43 s at 2.
        const double expected = std::sqrt(2.0 * (height - hero.groundCheckDistance) / (9.81 - c.extra));
        EXPECT_NEAR(fell, expected, 0.06) << "extra " << c.extra;
        eng::DestroyImmediate(floor);
        eng::DestroyImmediate(hero.gameObject());
    }
}

TEST_F(CharacterTest, SprintRaisesStartAndFinishOnce) {
    Floor();
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    int started = 0, finished = 0;
    hero.onSprintStart.AddListener([&] { ++started; });
    hero.onSprintFinish.AddListener([&] { ++finished; });
    Tick(5);
    hero.SetSprint(true);
    Tick(10);
    EXPECT_EQ(started, 0) << "standing still is not sprinting";
    // Sprint is already held, so movement is what raises the start event, and a full second of it
    // must not raise it again.
    hero.SetMoveInput({0, 1});
    RunFor(1.0);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(hero.isSprinting());
    // Sprinting is a gait of its own, faster than the run.
    EXPECT_GT(hero.horizontalSpeed(), hero.runSpeed);
    // The stick stays pushed, so the finish comes from letting go of sprint and not from stopping.
    hero.SetSprint(false);
    Tick(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(CharacterTest, RunByDefaultPicksTheGait) {
    struct Case {
        bool runByDefault, walkHeld;
        bool runs;
    };
    // Holding walk flips the default gait, so the character runs exactly when the two flags
    // differ.
    for (Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        eng::GameObject& floor = Floor();
        ThirdPersonController& hero = MakeCharacter({0, 0, 0});
        hero.runByDefault = c.runByDefault;
        hero.SetWalk(c.walkHeld);
        hero.SetMoveInput({0, 1});
        RunFor(1.0);
        EXPECT_NEAR(hero.horizontalSpeed(), c.runs ? hero.runSpeed : hero.walkSpeed, 0.2f)
            << c.runByDefault << c.walkHeld;
        eng::DestroyImmediate(floor);
        eng::DestroyImmediate(hero.gameObject());
    }
}

TEST_F(CharacterTest, RootMotionMovesByTheAnimatorsRootDeltas) {
    // A clip whose root walks 2 m forward every second, looping.
    auto walk = eng::ClipBuilder("Walk").Key("", 0, {0, 0, 0}).Key("", 1, {0, 0, 2}).Loop().Build();
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Walk", walk);
    struct Case {
        float yaw;
        Vec3 expectedMove;  // in one second
    };
    // The deltas follow the facing, and the stick's speeds play no part.
    for (Case c : {Case{90, {2, 0, 0}}, Case{180, {0, 0, -2}}}) {
        eng::GameObject& floor = Floor();
        ThirdPersonController& hero = MakeCharacter({0, 0, 0}, c.yaw);
        // Kept far from the clip's 2 m/s, so that moving at the stick's speed would miss the
        // expected distance by more than the tolerance.
        hero.walkSpeed = 0.5f;
        auto& anim = hero.gameObject().AddComponent<eng::Animator>();
        anim.SetController(controller);
        hero.animator = &anim;
        hero.useRootMotion = true;
        // Half a second in, the one-second clip is half way through. The second measured next
        // therefore crosses the loop point, where the root jumps back to 0 and the character must
        // not follow it.
        RunFor(0.5);
        const Vec3 start = hero.transform().position();
        RunFor(1.0);
        const Vec3 moved = hero.transform().position() - start;
        // At yaw 90 the clip's 2 m along z becomes 2 m along +x, and at 180 it becomes 2 m along
        // -z.
        EXPECT_NEAR(moved.x, c.expectedMove.x, 0.25f) << c.yaw;
        EXPECT_NEAR(moved.z, c.expectedMove.z, 0.25f) << c.yaw;
        eng::DestroyImmediate(floor);
        eng::DestroyImmediate(hero.gameObject());
    }
}

TEST_F(CharacterTest, DisabledInputComponentTakesPlayerControlAway) {
    Floor();
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    auto& input = hero.gameObject().AddComponent<CharacterInput>();
    // The override stays at full forward for the whole test, so the stop and the restart below can
    // only come from switching the component.
    eng::Input::SetAxisOverride("Vertical", 1.0f);
    RunFor(0.5);
    EXPECT_GT(hero.transform().position().z, 0.5f);
    input.SetEnabled(false);
    RunFor(0.5);  // brakes
    const float stoppedAt = hero.transform().position().z;
    RunFor(0.5);
    EXPECT_NEAR(hero.transform().position().z, stoppedAt, 0.01f);
    EXPECT_LT(hero.horizontalSpeed(), 0.05f);
    // No new input is given: the component picks the held axis up again once it is enabled.
    input.SetEnabled(true);
    RunFor(0.5);
    EXPECT_GT(hero.transform().position().z, stoppedAt + 0.5f);
}

}  // namespace
}  // namespace character::test
