// An agent on an object with a dynamic rigid body: the body keeps its own position and the
// agent steers it, up and down a kerb and on again after a shove.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace eng::test {
namespace {

// A street with a raised pavement on its east side, as the city has them.
constexpr float kKerb = 0.2f;
constexpr float kPavementFrom = 4.0f;  // x of the kerb's edge

class NavMeshAgentBodyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Box("Street", {0, -0.5f, 0}, {80, 1, 80});
        Box("Pavement", {kPavementFrom + 10, kKerb * 0.5f, 0}, {20, kKerb, 80});
        NavMeshSources sources;
        sources.AddGroundPlane(Vector3::zero, 40.0f, 40.0f);
        sources.AddBox({kPavementFrom + 10, kKerb * 0.5f, 0}, {10, kKerb * 0.5f, 40});
        NavMeshBuildSettings s;  // the city's coarse settings
        s.agentRadius = 1.0f;
        s.agentHeight = 2.5f;
        s.agentClimb = 0.5f;
        s.cellSize = 1.0f;
        s.cellHeight = 0.2f;
        s.tileSize = 128;
        NavMeshBuilder::Bake(sources, s);
    }
    static void Box(const char* name, const Vec3& at, const Vec3& size) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>().SetSize(size);
    }
    /// A walker built like the game's enemy robots: a 4.4 m capsule of 400 kg that never tips.
    static NavMeshAgent& Robot(const Vec3& at) {
        GameObject& go = GameObject::Create("Robot");
        go.transform().SetPosition(at);
        auto& capsule = go.AddComponent<CapsuleCollider>();
        capsule.SetRadius(1.0f);
        capsule.SetHeight(4.4f);
        capsule.SetCenter({0, 2.2f, 0});
        auto& body = go.AddComponent<Rigidbody>();
        body.SetMass(400.0f);
        body.SetConstraints(kFreezeRotation);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.speed = 4.5f;
        agent.radius = 1.2f;
        agent.height = 4.5f;
        agent.stoppingDistance = 2.0f;
        return agent;
    }
    /// Chases `goal` every frame for up to `seconds`; the seconds it took to arrive, or infinity.
    double Walk(NavMeshAgent& agent, const Vec3& goal, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            agent.SetDestination(goal);
            Tick();
            if (Flat(agent.transform().position(), goal) < agent.stoppingDistance + 0.5f) return i / 60.0;
        }
        return std::numeric_limits<double>::infinity();
    }
    static float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(NavMeshAgentBodyTest, AFreeBodyWalksUpAndDownTheKerbAtItsOwnPace) {
    struct Case {
        const char* way;
        Vec3 from, to;
        float groundAtEnd;
    };
    for (const Case& c : {Case{"up", {-20, 0, 0}, {18, kKerb, 2}, kKerb}, Case{"down", {18, kKerb, 0}, {-20, 0, 2}, 0.0f}}) {
        SCOPED_TRACE(c.way);
        NavMeshAgent& agent = Robot(c.from);
        Rigidbody& body = *agent.GetComponent<Rigidbody>();
        Tick(10);
        const double took = Walk(agent, c.to, 20.0);
        const double plain = (Flat(c.from, c.to) - agent.stoppingDistance) / agent.speed;
        EXPECT_LT(took, plain * 1.5) << "stuck at " << agent.transform().position().x << ", " << agent.transform().position().y;
        EXPECT_FALSE(body.isKinematic());
        RunFor(1.0);
        EXPECT_NEAR(agent.transform().position().y, c.groundAtEnd, 0.08f) << "it stands on the ground, not in or over it";
        EXPECT_LT(glm::length(body.velocity()), 0.3f) << "it comes to rest where it arrived";
        DestroyImmediate(agent.gameObject());
        Tick();
    }
}

TEST_F(NavMeshAgentBodyTest, AShovedBodyIsCarriedAsideAndWalksOnFromWhereItLands) {
    NavMeshAgent& agent = Robot({-20, 0, 0});
    Rigidbody& body = *agent.GetComponent<Rigidbody>();
    const Vec3 goal{-20, 0, 30};
    Walk(agent, goal, 2.0);
    const float before = agent.transform().position().x;
    body.AddForce(Vec3{12, 0, 0} * body.mass(), ForceMode::Impulse);  // a car at 12 m/s would do this
    RunFor(1.0);
    EXPECT_GT(agent.transform().position().x - before, 3.0f) << "the shove was taken back at once";
    EXPECT_LT(Walk(agent, goal, 15.0), 15.0) << "it never walked on";
}

}  // namespace
}  // namespace eng::test
