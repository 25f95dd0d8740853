// The pool hands out its inactive copies in turn, takes them back reset and hidden, and when all
// are out warns and restarts one instead of making another.
#include "engine/core/Log.h"
#include "packages/weapons/ObjectPool.h"
#include "packages/weapons/PooledObject.h"
#include "WeaponsTestScene.h"
#include "support/EngineFixture.h"

namespace weapons::test {
namespace {

using Pools = eng::test::EngineTest;

// Counts how often a copy is switched on, which is how the test tells a real restart from a copy
// that was merely moved.
struct ShowCounter final : eng::Behaviour {
    int shown = 0;
    void OnEnable() override { ++shown; }
};

// Each call of the function builds a new round, so the pool can fill itself from it. No
// PooledObject is added here, yet the test finds one on a copy: the pool supplies it.
eng::Prefab Round() {
    return {"Round", []() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("Round");
                go.AddComponent<ShowCounter>();
                auto& body = go.AddComponent<eng::Rigidbody>();
                body.SetUseGravity(false);
                go.AddComponent<eng::BoxCollider>();
                return go;
            }};
}

TEST_F(Pools, SpawnsInTurnAndReusesTheCurrentCopyWithAWarningWhenAllAreOut) {
    ObjectPool& pool = ObjectPool::Create(Round(), 3);
    Tick();
    EXPECT_EQ(pool.gameObject().name, ObjectPool::kContainerName);
    EXPECT_EQ(pool.activeCount(), 0);
    // Taken once the pool is filled, so that any object made by a later spawn shows up as a
    // difference.
    const size_t objectsAfterWarmUp = engine->objectCount();

    std::vector<eng::GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.Spawn({float(i), 0, 0}, eng::Quat(1, 0, 0, 0)));
    EXPECT_EQ(out[0], pool.At(0));
    EXPECT_EQ(out[1], pool.At(1));
    EXPECT_EQ(out[2], pool.At(2));
    EXPECT_FALSE(eng::Log::CapturedContains("exceeds cache size", eng::LogLevel::Warning));

    // Three copies are out and the turn has come round to the first, which is moved to the new
    // place although it is still in use.
    eng::GameObject* fourth = pool.Spawn({9, 0, 0}, eng::Quat(1, 0, 0, 0));
    EXPECT_EQ(fourth, out[0]) << "all out: the copy at the current index starts again";
    EXPECT_TRUE(eng::Log::CapturedContains("Spawn of Round exceeds cache size of 3! Reusing already active object.",
                                           eng::LogLevel::Warning));
    // The third count can only come if the live copy is hidden before it is shown again.
    EXPECT_EQ(fourth->GetComponent<ShowCounter>()->shown, 3) << "made, first spawn, restart: shown again each time";
    EXPECT_EQ(fourth->transform().position(), eng::Vec3(9, 0, 0));
    EXPECT_EQ(engine->objectCount(), objectsAfterWarmUp) << "nothing is made after warm-up";

    // Taking one back resets and hides it; it is the next one handed out.
    out[1]->GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, 30});
    // A frame with the velocity applied, so that the copy is truly moving when it is taken back.
    Tick();
    out[1]->GetComponent<PooledObject>()->Despawn();
    EXPECT_FALSE(out[1]->activeSelf());
    EXPECT_EQ(pool.activeCount(), 2);
    eng::GameObject* again = pool.Spawn({0, 5, 0}, eng::Quat(1, 0, 0, 0));
    // The other two copies are still out, so this is the only one free.
    EXPECT_EQ(again, out[1]);
    Tick();
    EXPECT_LT(glm::length(again->GetComponent<eng::Rigidbody>()->velocity()), 0.01f) << "comes back at rest";
}

// Here the prefab brings its own PooledObject, and the lifetime set on it has to hold in the
// pool's copies.
TEST_F(Pools, ALifetimeReturnsTheCopyByItself) {
    eng::Prefab timed{"Timed", []() -> eng::GameObject& {
                          eng::GameObject& go = eng::GameObject::Create("Timed");
                          go.AddComponent<PooledObject>().lifetime = 0.5f;
                          return go;
                      }};
    ObjectPool& pool = ObjectPool::Create(timed, 2);
    eng::GameObject* go = pool.Spawn({}, eng::Quat(1, 0, 0, 0));
    // The two waits fall on either side of the 0.5 s lifetime: still out at 0.4 s, back by 0.6 s.
    RunFor(0.4);
    EXPECT_TRUE(go->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(pool.activeCount(), 0);
}

}  // namespace
}  // namespace weapons::test
