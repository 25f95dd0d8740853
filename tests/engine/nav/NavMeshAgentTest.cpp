// Agents walking the yard: around the crate, stopping short, halting, leaving the crowd.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "NavArena.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// The 0.3 in z puts the start off the z = 0 line through the crate, so the ways round its two
// sides are not mirror images of each other.
const Vec3 kStart(-8, 0, 0.3f);
const Vec3 kGoal(8, 0, 0);

class NavMeshAgentTest : public EngineTest {
protected:
    // The transform is placed before the component is added, so the agent never comes to life at
    // the origin, which lies inside the crate. The game object owns the component; the caller only
    // borrows the reference.
    NavMeshAgent& SpawnAgent(const Vec3& at) {
        GameObject& go = GameObject::Create("Walker");
        go.transform().SetPosition(at);
        return go.AddComponent<NavMeshAgent>();
    }
    /// Runs frames, asking for `goal` every frame the way a chasing enemy does; returns
    /// whether the agent ever stood over the crate.
    bool Chase(NavMeshAgent& agent, const Vec3& goal, double seconds) {
        bool enteredCrate = false;
        // The frame count is cut down to a whole number: 10.0 seconds give 600 passes. The
        // position is read after each Tick, and the |= latches, so a single frame over the crate
        // is enough to make the result true.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            agent.SetDestination(goal);
            Tick();
            enteredCrate |= InsideCrate(agent.transform().position());
        }
        return enteredCrate;
    }
};

TEST_F(NavMeshAgentTest, WalksAroundTheCrateAndStopsShortOfTheGoal) {
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshAgent& agent = SpawnAgent(kStart);
    agent.stoppingDistance = 1.5f;
    EXPECT_FALSE(Chase(agent, kGoal, 10.0)) << "the path went through the crate";

    const Vec3 end = agent.transform().position();
    // With a stopping distance of 1.5 the agent may end 1.25 to 1.75 from the goal. Distance alone
    // would also accept a stop beyond the goal, so the x check that follows rules that out.
    EXPECT_NEAR(Distance(end, kGoal), agent.stoppingDistance, 0.25f);
    EXPECT_LT(end.x, kGoal.x) << "it stopped on the near side, not past the goal";
    EXPECT_NEAR(end.y, 0.0f, 0.2f);
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance + 0.2f);
    // Arriving short of the goal does not use up the path: the agent is at rest here, yet it still
    // holds the path that the last SetDestination asked for.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    // A dot product above 0.5 between unit vectors means the agent faces within 60 degrees of +X.
    EXPECT_GT(glm::dot(agent.transform().forward(), Vector3::right), 0.5f) << "it turned to face where it walked";
}

TEST_F(NavMeshAgentTest, IsStoppedHaltsItAndClearingItResumesThePath) {
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshAgent& agent = SpawnAgent(Vec3(-8, 0, 6));
    agent.SetDestination(Vec3(8, 0, 6));
    RunFor(1.0);
    // The agent has to be moving before it is told to stop, or the standstill checked below would
    // prove nothing.
    ASSERT_GT(glm::length(agent.velocity()), 1.0f);

    agent.isStopped = true;
    RunFor(1.0);  // braking at 8 m/s² takes under half a second
    const Vec3 halted = agent.transform().position();
    RunFor(1.0);
    EXPECT_LT(Distance(agent.transform().position(), halted), 0.01f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_GT(agent.remainingDistance(), 5.0f);

    agent.isStopped = false;
    RunFor(6.0);
    // SetDestination is not called again after the halt, so arriving here shows that isStopped
    // only pauses the path.
    EXPECT_LT(Distance(agent.transform().position(), Vec3(8, 0, 6)), 0.3f);
}

TEST_F(NavMeshAgentTest, DisablingTakesTheAgentOutOfTheCrowdUntilEnabledAgain) {
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshAgent& agent = SpawnAgent(Vec3(-8, 0, 6));
    NavSystem& nav = NavSystem::Get();
    agent.SetDestination(Vec3(8, 0, 6));
    RunFor(0.5);
    ASSERT_EQ(nav.crowdAgentCount(), 1);

    agent.SetEnabled(false);
    // Both counts are read with no Tick in between, so the agent must leave and rejoin the crowd
    // inside SetEnabled itself, not on the next frame.
    EXPECT_EQ(nav.crowdAgentCount(), 0);
    EXPECT_EQ(nav.agentCount(), 0);
    const Vec3 parked = agent.transform().position();
    RunFor(1.0);
    EXPECT_EQ(agent.transform().position(), parked);
    EXPECT_EQ(glm::length(agent.velocity()), 0.0f);

    agent.SetEnabled(true);
    EXPECT_EQ(nav.crowdAgentCount(), 1);
    RunFor(6.0);
    EXPECT_LT(Distance(agent.transform().position(), Vec3(8, 0, 6)), 0.3f) << "the destination was kept";
}

TEST_F(NavMeshAgentTest, StandsStillAtTimeScaleZero) {
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshAgent& agent = SpawnAgent(Vec3(-8, 0, 6));
    agent.SetDestination(Vec3(8, 0, 6));
    RunFor(0.5);
    // timeScale is shared by the whole engine, so it has to go back to 1 before the agent can be
    // seen to move on.
    Time::timeScale = 0.0f;
    const Vec3 frozen = agent.transform().position();
    RunFor(1.0);
    EXPECT_EQ(agent.transform().position(), frozen);
    Time::timeScale = 1.0f;
    RunFor(0.5);
    EXPECT_GT(Distance(agent.transform().position(), frozen), 0.5f);
}

TEST_F(NavMeshAgentTest, AnAgentEnabledBeforeTheMeshJoinsItWithItsDestination) {
    NavMeshAgent& agent = SpawnAgent(Vec3(-8, 0, 6));
    // With no mesh the call returns false but the destination is still remembered: after the later
    // Bake the agent walks there without being asked again.
    EXPECT_FALSE(agent.SetDestination(Vec3(8, 0, 6)));
    RunFor(0.5);
    EXPECT_EQ(agent.transform().position(), Vec3(-8, 0, 6));

    NavMeshBuilder::Bake(ArenaSources());
    RunFor(6.0);
    EXPECT_LT(Distance(agent.transform().position(), Vec3(8, 0, 6)), 0.3f);
}

TEST_F(NavMeshAgentTest, MovingTheTransformElsewhereWarpsTheAgentAndKeepsTheGoal) {
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshAgent& agent = SpawnAgent(Vec3(-8, 0, 6));
    agent.SetDestination(Vec3(8, 0, 6));
    RunFor(0.5);
    agent.transform().SetPosition(Vec3(6, 0, -8));  // as a kick or a teleport would
    Tick();
    // One frame after the jump the agent must be near its new place, not pulled back to where the
    // crowd last had it, on the far side of the yard.
    EXPECT_LT(Distance(agent.transform().position(), Vec3(6, 0, -8)), 0.5f);
    RunFor(6.0);
    EXPECT_LT(Distance(agent.transform().position(), Vec3(8, 0, 6)), 0.3f);
}

}  // namespace
}  // namespace eng::test
