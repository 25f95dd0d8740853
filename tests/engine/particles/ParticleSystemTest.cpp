/*
 * Drives particle systems through whole frames and checks counts, timing, spaces, shapes and
 * collisions against numbers worked out from their settings. Each case takes a silent system from
 * the fixture, sets its emission before the first Tick, runs for a chosen time and reads the
 * particles back. Lifetimes default to 10 seconds, longer than the runs, so unless a case shortens
 * them a falling count comes from something other than age. Time scale and the collision hooks are
 * shared by all systems, while the remaining settings belong to one system each.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleCollision.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace eng::test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Emits nothing until a test says how; long-lived particles unless told otherwise.
    ParticleSystem& MakeSystem(const char* name = "Effect", Transform* parent = nullptr) {
        GameObject& go = parent ? GameObject::Create(name, *parent) : GameObject::Create(name);
        // The object stays inactive while the component is added and set up, so activation starts
        // it with these values and not with the defaults. Callers may still change settings
        // afterwards, as nothing is emitted until the next Tick.
        go.SetActive(false);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();
        ps.emission.rateOverTime = 0.0f;
        ps.main.startLifetime = 10.0f;
        ps.main.duration = 1.0f;
        go.SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstsGiveExactlyTheirCountEachCycle) {
    struct Case {
        bool looping;
        double runFor;
        int expected;
    };
    // Nothing dies within these runs, so the counts are sums of bursts. At 0.02 only the first
    // burst of 25 has fired; one full cycle gives 25 + 5 = 30; looping for 2.4 with a cycle of 1
    // fires the first burst at 0, 1 and 2 and the second at 0.5 and 1.5, so 3 × 25 + 2 × 5 = 85.
    for (const Case c : {Case{false, 0.02, 25}, Case{false, 2.5, 30}, Case{true, 2.4, 85}}) {
        SCOPED_TRACE(c.runFor);
        ParticleSystem& ps = MakeSystem();
        ps.main.looping = c.looping;
        ps.emission.bursts = {{0.0f, 25}, {0.5f, 5}};
        RunFor(c.runFor);
        EXPECT_EQ(ps.particleCount(), c.expected);
        ps.gameObject().SetActive(false);
    }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsAboutRateTimesTime) {
    ParticleSystem& ps = MakeSystem();
    ps.emission.rateOverTime = 50.0f;
    RunFor(2.0);
    // 50 per second for 2 seconds is 100. The random rate from 0 to 100 has a mean of 50 and adds
    // about 100 more, with a wider margin for chance.
    EXPECT_NEAR(ps.particleCount(), 100, 2);
    ps.emission.rateOverTime = MinMaxFloat(0.0f, 100.0f);  // random rate, same mean
    RunFor(2.0);
    EXPECT_NEAR(ps.particleCount(), 200, 20);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem& ps = MakeSystem();
    ps.main.maxParticles = 12;
    ps.emission.bursts = {{0.0f, 50}};
    Tick();
    // The burst is cut to the free room: 12 of the 50 are made.
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutThenTheSystemIsDead) {
    ParticleSystem& ps = MakeSystem();
    ps.main.startLifetime = 1.0f;
    ps.emission.rateOverTime = 20.0f;
    RunFor(0.5);
    const int before = ps.particleCount();
    ASSERT_GT(before, 5);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // The oldest particle is now about 0.8 old against a lifetime of 1, so none may be missing.
    // The next 0.8 takes even the youngest past its end.
    RunFor(0.3);
    EXPECT_EQ(ps.particleCount(), before) << "no new particles, none old enough to go";
    RunFor(0.8);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, LifetimeEndsParticlesAndANonLoopingSystemStopsItself) {
    ParticleSystem& ps = MakeSystem();
    ps.main.looping = false;
    ps.main.duration = 0.1f;
    ps.main.startLifetime = 0.5f;
    ps.emission.bursts = {{0.0f, 10}};
    RunFor(0.45);
    EXPECT_EQ(ps.particleCount(), 10);
    // Playing and emitting differ here: emission ended with the duration at 0.1, but the system
    // counts as playing until its last particle dies at about 0.5, and then stops without a call
    // to Stop.
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    RunFor(0.1);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesScaledSystemsOnly) {
    ParticleSystem& frozen = MakeSystem();
    ParticleSystem& menu = MakeSystem("MenuSparkle");
    menu.main.useUnscaledTime = true;
    for (ParticleSystem* ps : {&frozen, &menu}) {
        ps->emission.rateOverTime = 30.0f;
        ps->main.startSpeed = 2.0f;
    }
    RunFor(0.5);
    const int count = frozen.particleCount();
    const Vec3 at = frozen.particles().front().position;
    const int menuCount = menu.particleCount();
    Time::timeScale = 0.0f;
    // RunFor still passes a second of real time at scale zero. The unscaled system emits about 30
    // more in it, hence the margin of 20, while the other keeps its count, its positions and its
    // clock at 0.5.
    RunFor(1.0);
    EXPECT_EQ(frozen.particleCount(), count);
    EXPECT_EQ(frozen.particles().front().position, at);
    EXPECT_NEAR(frozen.time(), 0.5f, 0.02f);
    EXPECT_GT(menu.particleCount(), menuCount + 20);
}

TEST_F(ParticleSystemTest, ShowingAgainRestartsFromNothing) {
    ParticleSystem& ps = MakeSystem();
    ps.emission.bursts = {{0.0f, 8}};
    ps.main.looping = false;
    ps.main.duration = 3.0f;
    RunFor(1.0);
    ASSERT_EQ(ps.particleCount(), 8);
    ps.gameObject().SetActive(false);
    // Hiding clears the particles at once, with no Tick needed. Showing again sets the clock to 0
    // and plays, so bursts that were already spent are due once more.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.time(), 0.0f);
    Tick();
    EXPECT_EQ(ps.particleCount(), 8) << "the burst at 0 fires again";

    // playOnAwake is consulted on each activation, not just the first, so switching it off here
    // keeps the system silent when it is shown again.
    ps.main.playOnAwake = false;
    ps.gameObject().SetActive(false);
    ps.gameObject().SetActive(true);
    Tick();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, AliveCountsChildrenAndLoopFlagsSetBelowAnObject) {
    ParticleSystem& root = MakeSystem("Exhaust");
    root.main.looping = false;
    root.main.duration = 0.1f;
    ParticleSystem& child = MakeSystem("Smoke", &root.transform());
    child.main.startLifetime = 0.3f;
    child.emission.rateOverTime = 30.0f;
    ParticleSystem& hidden = MakeSystem("Flame", &root.transform());
    hidden.gameObject().SetActive(false);

    RunFor(1.0);
    // The root emits nothing and its 0.1 duration is over, so alone it is dead; the looping child
    // keeps the whole effect alive.
    EXPECT_FALSE(root.IsAlive(false));
    EXPECT_TRUE(root.IsAlive(true));

    root.SetLoopRecursive(false);
    EXPECT_FALSE(hidden.main.looping) << "hidden systems are set too";
    // A cleared loop flag lets the current cycle finish. The child is near the start of its second
    // cycle, which ends at about 2.0, and its last particles live 0.3 more, so by 2.4 the effect
    // is over.
    RunFor(1.4);
    EXPECT_FALSE(root.IsAlive(true));

    ParticleSystem::SetLoopRecursive(root.gameObject(), true);
    EXPECT_TRUE(root.main.looping && child.main.looping && hidden.main.looping);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
    ParticleSystem& local = MakeSystem("Local");
    ParticleSystem& world = MakeSystem("World");
    world.main.simulationSpace = ParticleSpace::World;
    for (ParticleSystem* ps : {&local, &world}) {
        ps->main.startSpeed = 0.0f;
        ps->shape.shape = ParticleShape::Point;
        ps->emission.bursts = {{0.0f, 1}};
    }
    // The particles must be born at the origin before the emitters move. The local one is stored
    // relative to its emitter and so moves to x = 5 with it, while the world one stays at 0.
    Tick();
    local.transform().SetPosition({5, 0, 0});
    world.transform().SetPosition({5, 0, 0});
    Tick();
    EXPECT_NEAR(local.WorldPosition(local.particles()[0]).x, 5.0f, 1e-4f);
    EXPECT_NEAR(world.WorldPosition(world.particles()[0]).x, 0.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesKeepParticlesInsideTheirBounds) {
    struct Case {
        const char* what;
        ParticleShape shape;
    };
    for (const Case c : {Case{"sphere", ParticleShape::Sphere}, Case{"hemisphere", ParticleShape::Hemisphere},
                         Case{"cone", ParticleShape::Cone}, Case{"box", ParticleShape::Box}}) {
        SCOPED_TRACE(c.what);
        ParticleSystem& ps = MakeSystem();
        ps.shape.shape = c.shape;
        ps.shape.radius = 2.0f;
        ps.shape.angle = 30.0f;
        ps.shape.boxSize = {1, 2, 3};
        ps.main.startSpeed = 1.0f;
        // Emit creates the particles at once, and with no Tick after it the positions are still
        // the spawn points. The speed of 1 gives each velocity a length, so its direction can be
        // normalized.
        ps.Emit(300);
        for (const Particle& p : ps.particles()) {
            const Vec3 dir = glm::normalize(p.velocity);
            switch (c.shape) {
                case ParticleShape::Sphere: EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f); break;
                case ParticleShape::Hemisphere: EXPECT_GE(dir.z, 0.0f); break;
                case ParticleShape::Cone:
                    EXPECT_LE(Angle(dir, Vector3::forward), 30.0f + 1e-3f);
                    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
                    break;
                default:
                    // The box is centred on the emitter, so the limits are half its size: 1 / 2 in
                    // x and 3 / 2 in z. Its particles all leave straight along forward.
                    EXPECT_LE(std::fabs(p.position.x), 0.5f);
                    EXPECT_LE(std::fabs(p.position.z), 1.5f);
                    EXPECT_EQ(dir, Vector3::forward);
            }
        }
        ps.gameObject().SetActive(false);
    }
}

// The emitter learns what it hit.
class HitRecorder : public Behaviour {
public:
    // One name is added per report, so comparing the whole list checks both the number of hits and
    // the object that was hit.
    std::vector<std::string> hits;
    void OnParticleCollision(GameObject& other) override { hits.push_back(other.name); }
};

TEST_F(ParticleSystemTest, CollisionsReportOncePerParticleToTheEmitter) {
    GameObject& wall = GameObject::Create("Wall");
    int queries = 0;
    // A wall across z = 2, hit from either side.
    ParticleCollision::SetQuery([&](const Vec3& from, const Vec3& to, float, uint32_t, ParticleHit& hit) {
        ++queries;
        // The product is positive when both ends of the step lie on the same side of the wall.
        // From 1.9 to 2.1 it is -0.1 × 0.1, a hit; from 2.1 to 2.3 it is 0.1 × 0.3, a miss. An end
        // exactly on the plane gives zero and counts as a hit.
        if ((from.z - 2.0f) * (to.z - 2.0f) > 0.0f) return false;
        hit.point = Vec3(to.x, to.y, 2.0f);
        // The normal faces the side the particle came from, so a bounce sends it back that way.
        hit.normal = from.z < 2.0f ? Vector3::back : Vector3::forward;
        hit.object = &wall;
        return true;
    });
    struct Case {
        ParticleCollisionResponse response;
        int aliveAfter;
    };
    for (const Case c : {Case{ParticleCollisionResponse::Kill, 0}, Case{ParticleCollisionResponse::Bounce, 6}}) {
        ParticleSystem& ps = MakeSystem("Gun");
        HitRecorder& recorder = ps.gameObject().AddComponent<HitRecorder>();
        ps.shape.shape = ParticleShape::Point;
        ps.main.startSpeed = 10.0f;
        ps.collision.enabled = true;
        ps.collision.response = c.response;
        ps.collision.bounce = 1.0f;
        ps.emission.bursts = {{0.0f, 6}};
        // A looping system would reach its next cycle at about the end of this one-second run and
        // could fire a second burst, upsetting the six expected reports.
        ps.main.looping = false;
        RunFor(1.0);
        EXPECT_EQ(recorder.hits, std::vector<std::string>(6, "Wall"));
        EXPECT_EQ(ps.particleCount(), c.aliveAfter);
        if (c.response == ParticleCollisionResponse::Bounce) {
            EXPECT_LT(ps.particles()[0].position.z, 2.0f) << "bounced back";
            EXPECT_LT(ps.particles()[0].velocity.z, 0.0f);
        }
        ps.gameObject().SetActive(false);
    }
    EXPECT_GT(queries, 0);
}

TEST_F(ParticleSystemTest, WithoutAQueryParticlesLandOnTheGroundPlane) {
    GameObject& ground = GameObject::Create("Ground");
    ParticleSystem& rain = MakeSystem("Rain");
    HitRecorder& recorder = rain.gameObject().AddComponent<HitRecorder>();
    rain.transform().SetPosition({0, 1, 0});
    rain.main.startSpeed = 0.0f;
    rain.shape.shape = ParticleShape::Point;
    rain.main.gravityModifier = 1.0f;
    rain.collision.enabled = true;
    rain.emission.bursts = {{0.0f, 4}};
    rain.main.looping = false;

    RunFor(1.0);  // nobody told of the bare plane, but the drops still end on it
    // Lifetimes are 10 seconds, so an empty system after one second means that landing ended the
    // drops, not age.
    EXPECT_EQ(rain.particleCount(), 0);
    EXPECT_TRUE(recorder.hits.empty());

    // Bouncing drops hit the ground again and again, but each reports once.
    ParticleCollision::SetGround(0.5f, &ground);
    rain.collision.response = ParticleCollisionResponse::Bounce;
    rain.collision.bounce = 0.7f;
    // The burst at 0 is already spent and the system does not loop, so the new drops are made by
    // hand with Emit.
    rain.Clear();
    rain.Emit(3);
    RunFor(2.0);
    EXPECT_EQ(recorder.hits, std::vector<std::string>(3, "Ground"));
    ASSERT_EQ(rain.particleCount(), 3);
    // Heights are compared in world space because these particles are stored relative to an
    // emitter at y = 1, where the ground at 0.5 is a local height of -0.5.
    for (const Particle& p : rain.particles()) EXPECT_GE(rain.WorldPosition(p).y, 0.5f);
}

}  // namespace
}  // namespace eng::test
