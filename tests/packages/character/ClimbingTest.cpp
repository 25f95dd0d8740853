/*
 * Walks a character into a block and checks when it grabs, climbs, moves sideways, lets go and
 * steps onto the top. Build sets up the scene and counts enter and exit events, and the tests then
 * steer only through the controller's move input and Jump. Move input stays in force until it is
 * set again, so one call drives many frames.
 */
#include "CharacterTestScene.h"

#include "packages/character/Climbing.h"

namespace character::test {
namespace {

using eng::Vec3;

/// A hero 1 m in front of a 3 m high, 2 m deep block whose face is at z = 2.
class ClimbingTest : public CharacterTest {
protected:
    // The block covers z from 2 to 4 and y from 0 to 3, and the hero starts at z = 0.8, so it has
    // to walk before it can touch the face. The closing ticks let it settle on the floor before
    // any input.
    void Build(const std::string& wallTag) {
        Floor();
        StaticBox("Wall", {0, 1.5f, 3}, {6, 3, 2}, wallTag);
        hero = &MakeCharacter({0, 0, 0.8f});
        climbing = &hero->gameObject().AddComponent<Climbing>();
        climbing->onEnterClimb.AddListener([this] { ++enters; });
        climbing->onExitClimb.AddListener([this] { ++exits; });
        Tick(5);
    }
    /// Runs until `done` or `seconds` pass; true when done.
    template <class F>
    bool RunUntil(F done, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            Tick();
        }
        // Asked once more after the loop, so a state reached in the very last frame still counts.
        return done();
    }
    ThirdPersonController* hero = nullptr;
    Climbing* climbing = nullptr;
    int enters = 0, exits = 0;
};

TEST_F(ClimbingTest, WalkingIntoAClimbableWallClimbsItAndStepsOntoTheTop) {
    Build("Climbable");
    hero->SetMoveInput({0, 1});
    ASSERT_TRUE(RunUntil([&] { return climbing->isClimbing(); }, 1.0));
    EXPECT_EQ(enters, 1);
    EXPECT_GT(glm::dot(hero->transform().forward(), Vec3(0, 0, 1)), 0.99f) << "faces the wall";
    const float startY = hero->transform().position().y;
    RunFor(0.5);
    EXPECT_GT(hero->transform().position().y, startY + 0.5f) << "forward input climbs up";
    // 1.6 is the face at z = 2 less 0.4 m. A climber that drifted off the wall or sank into it
    // would leave the 0.15 m band.
    EXPECT_LT(std::abs(hero->transform().position().z - 1.6f), 0.15f) << "holds on at its radius from the face";
    ASSERT_TRUE(RunUntil([&] { return !climbing->isClimbing(); }, 4.0));
    EXPECT_EQ(exits, 1);
    // Input is cleared once it is up, or the hero would keep walking towards the far edge at z =
    // 4.
    hero->SetMoveInput({0, 0});
    RunFor(0.5);
    EXPECT_NEAR(hero->transform().position().y, 3.0f, 0.1f) << "stands on the top";
    EXPECT_GT(hero->transform().position().z, 2.0f);
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_EQ(enters, 1);
}

TEST_F(ClimbingTest, JumpingLetsGoAwayFromTheWall) {
    Build("Climbable");
    hero->SetMoveInput({0, 1});
    ASSERT_TRUE(RunUntil([&] { return climbing->isClimbing(); }, 1.0));
    RunFor(0.3);
    // Forward input is dropped before the jump, so nothing pushes the hero back at the wall. The
    // wall lies towards +Z, so a negative z velocity means moving away from it.
    hero->SetMoveInput({0, 0});
    hero->Jump();
    Tick(2);
    EXPECT_FALSE(climbing->isClimbing());
    EXPECT_EQ(exits, 1);
    EXPECT_LT(hero->rigidbody()->velocity().z, -1.0f);
    RunFor(1.0);
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_LT(hero->transform().position().z, 1.0f);
}

TEST_F(ClimbingTest, SidewaysInputMovesAlongTheWall) {
    Build("Climbable");
    hero->SetMoveInput({0, 1});
    ASSERT_TRUE(RunUntil([&] { return climbing->isClimbing(); }, 1.0));
    const Vec3 start = hero->transform().position();
    hero->SetMoveInput({1, 0});
    RunFor(0.5);
    EXPECT_TRUE(climbing->isClimbing());
    // The hero faces +Z, so input to the right moves it towards +X. Height must hold, as there is
    // no forward input to climb with.
    EXPECT_GT(hero->transform().position().x, start.x + 0.6f);
    EXPECT_NEAR(hero->transform().position().y, start.y, 0.1f);
}

TEST_F(ClimbingTest, OnlyEnabledClimbingOnMarkedWallsGrabs) {
    struct Case {
        const char* tag;
        bool enabled;
        bool climbs;
    };
    for (Case c : {Case{"Climbable", true, true}, Case{"Untagged", true, false}, Case{"Climbable", false, false}}) {
        Build(c.tag);
        climbing->SetEnabled(c.enabled);
        hero->SetMoveInput({0, 1});
        RunFor(1.0);
        EXPECT_EQ(climbing->isClimbing(), c.climbs) << c.tag << " enabled " << c.enabled;
        EXPECT_EQ(enters, c.climbs ? 1 : 0);
        if (c.climbs) {
            // No frame runs between switching off and the checks, so the release and its exit
            // event must happen inside SetEnabled.
            climbing->SetEnabled(false);  // letting go by switching it off
            EXPECT_FALSE(climbing->isClimbing());
            EXPECT_EQ(exits, 1);
        }
        // Each row builds a whole new scene within one test. The old objects must be gone at once,
        // or two walls and two heroes would overlap, and the counters go back to zero because
        // Build only adds to them.
        for (const char* name : {"Floor", "Wall", "Hero"}) eng::DestroyImmediate(*eng::GameObject::Find(name));
        enters = exits = 0;
    }
}

}  // namespace
}  // namespace character::test
