// Droid shots: the first metre of flight hits nothing, a straight shot bursts in the air at the
// end of its life, a player body's receiver is found three ways, a homing missile catches a slow
// target and loses a fast one and dips at the last metre; the weapon's cooldown and pitch; and
// the pool of ten hands out the next idle copy and, when all are busy, reuses one with a warning.
#include "DroidRig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/droids/ProjectileTargetable.h"
#include "game/enemies/droids/ProjectileWeaponAI.h"
#include "packages/weapons/ObjectPool.h"

namespace game::test {
namespace {

class ProjectilesTest : public DroidTest {
protected:
    template <class P = Projectile>
    P& Shot(const eng::Vec3& at, const eng::Vec3& forward = {0, 0, 1}) {
        eng::GameObject& go = eng::GameObject::Create("Shot");
        go.transform().SetPosition(at);
        go.transform().SetForward(forward);
        return go.AddComponent<P>();
    }
};

TEST_F(ProjectilesTest, AShotCannotHitInItsFirstMetreAndBurstsInTheAirAtTheEndOfItsLife) {
    eng::GameObject& wall = eng::GameObject::Create("Wall");
    wall.AddComponent<eng::BoxCollider>().SetSize({4, 4, 3});  // 1.5 m deep either way
    Projectile& inWall = Shot({0, 0, 0});
    inWall.radius = 0.3f;
    Tick(3);  // 10 m/s: half a metre
    EXPECT_FALSE(inWall.collided) << "spawned inside the wall, not yet armed";
    RunFor(0.1);
    EXPECT_TRUE(inWall.collided) << "armed while still in the wall";

    Projectile& free = Shot({50, 0, 0});
    RunFor(0.45);
    EXPECT_FALSE(free.collided);
    RunFor(0.1);
    EXPECT_TRUE(free.collided) << "life time 0.5 s";
    EXPECT_NEAR(free.lifeDistance, 5.0f, 0.2f) << "10 m/s for half a second";
    RunFor(0.1);
    EXPECT_FALSE(free.gameObject().activeSelf()) << "no trail to wait for: back to the pool at once";
}

TEST_F(ProjectilesTest, APlayerBodysReceiverOnTheHitObjectItselfIsFoundByAllThreeSearches) {
    struct Case {
        const char* what;
        bool onParent;
        int lost;
    };
    const Case cases[] = {{"receiver on the hit object", false, 15}, {"receiver on the parent only", true, 5}};
    for (const Case& c : cases) {
        eng::GameObject& holder = eng::GameObject::Create("Holder");
        eng::GameObject& body = MakeTarget({0, 0, 3});
        body.transform().SetParent(&holder.transform());
        auto& receiver = (c.onParent ? holder : body).AddComponent<DamageManager>();
        Projectile& shot = Shot({0, 0, 0});
        RunFor(0.3);
        EXPECT_TRUE(shot.collided) << c.what;
        EXPECT_EQ(100 - receiver.HP, c.lost) << c.what;
        eng::DestroyImmediate(holder);
        eng::DestroyImmediate(shot.gameObject());
    }
}

TEST_F(ProjectilesTest, AMissileCatchesASlowTargetLosesAFastOneAndDipsAtTheLastMetre) {
    struct Case {
        const char* what;
        float targetSpeed;
        bool hit;
    };
    const Case cases[] = {{"a target standing", 0.0f, true}, {"a target racing across", 30.0f, false}};
    for (const Case& c : cases) {
        eng::GameObject& target = MakeTarget({6, 0, 20});
        auto& shot = Shot<ProjectileTargetable>({0, 0, 0});
        shot.speed = 12.0f;
        shot.acceleration = 2.0f;
        shot.lifeTime = 4.0f;
        shot.SetTarget(&target);
        bool struck = false;
        for (int i = 0; i < 240 && !shot.collided; ++i) {
            target.transform().SetPosition(target.transform().position() + eng::Vec3{c.targetSpeed / 60.0f, 0, 0});
            Tick();
            struck = shot.hit && shot.hit.get() == target.GetComponent<eng::Collider>();
        }
        EXPECT_EQ(struck, c.hit) << c.what;
        eng::DestroyImmediate(target);
        eng::DestroyImmediate(shot.gameObject());
    }

    eng::GameObject& target = MakeTarget({0, 0, 30});
    auto& close = Shot<ProjectileTargetable>({0, 0, 29.5f});  // half a metre short of its centre
    close.SetTarget(&target);
    close.seekPrecision = 30.0f;  // turns onto its wish within the frame
    close.collided = true;        // flies but does not burst: only the aim is under test
    close.Move();
    EXPECT_LT(close.dir.y, -0.05f) << "inside the last metre it aims a little down";
    EXPECT_GT(close.dir.z, 0.9f);
}


TEST_F(ProjectilesTest, ThePoolHandsOutTheNextIdleCopyAndReusesOneWhenAllTenAreBusy) {
    eng::GameObject& go = eng::GameObject::Create("Gun");
    auto& gun = go.AddComponent<ProjectileWeaponAI>();
    gun.projectileTemplate = {"Bolt", []() -> eng::GameObject& {
                                  eng::GameObject& b = eng::GameObject::Create("Bolt");
                                  auto& p = b.AddComponent<Projectile>();
                                  p.lifeTime = 100.0f;
                                  p.speed = 0.0f;
                                  return b;
                              }};
    gun.projectileDelay = 0.0f;
    gun.cooldown = 0.0f;
    // The pool is made when the weapon is created; this one got its template afterwards.
    gun.Awake();
    ASSERT_TRUE(gun.projectiles);
    weapons::ObjectPool& pool = *gun.projectiles;
    ASSERT_EQ(pool.size(), 10);
    auto fire = [&] {
        gun.Fire();
        Tick();
    };
    for (int i = 0; i < 10; ++i) fire();
    EXPECT_EQ(pool.activeCount(), 10);
    EXPECT_FALSE(eng::Log::CapturedContains("exceeds cache size"));
    pool.At(3)->SetActive(false);
    fire();
    EXPECT_TRUE(pool.At(3)->activeSelf()) << "the next idle copy, searching on from the last";
    EXPECT_FALSE(eng::Log::CapturedContains("exceeds cache size"));
    fire();
    EXPECT_TRUE(eng::Log::CapturedContains("Spawn of Bolt exceeds cache size of 10! Reusing already active object."));
    EXPECT_EQ(pool.activeCount(), 10);
}

TEST_F(ProjectilesTest, TheWeaponWaitsOutItsCooldownAndPitchesNoFurtherThanItsLimit) {
    eng::GameObject& go = eng::GameObject::Create("Gun");
    auto& gun = go.AddComponent<WeaponAI>();
    gun.cooldown = 2.0f;
    Tick();
    EXPECT_FALSE(gun.IsCoolingDown()) << "the first shot is allowed at once";
    gun.Fire();
    EXPECT_TRUE(gun.IsCoolingDown());
    const float first = gun.lastFireTime;
    RunFor(1.9);
    gun.Fire();
    EXPECT_EQ(gun.lastFireTime, first) << "still cooling down";
    RunFor(0.2);
    gun.Fire();
    EXPECT_GT(gun.lastFireTime, first);

    gun.seek = true;
    gun.seekMaxAngle = 30.0f;
    eng::GameObject& high = MakeTarget({0, 50, 5});
    gun.Seek(high.transform());
    EXPECT_NEAR(go.transform().localEulerAngles().x, 330.0f, 0.1f) << "30 degrees up, no further";
    eng::GameObject& ahead = MakeTarget({0, -1, 10});
    gun.Seek(ahead.transform());
    EXPECT_NEAR(go.transform().localEulerAngles().x, eng::Mathf::Rad2Deg * std::atan2(1.0f, 10.0f), 0.2f);
    EXPECT_TRUE(gun.IsInRange(ahead.transform()));
    EXPECT_FALSE(gun.IsInRange(MakeTarget({0, 0, -10}).transform())) << "behind: outside the 180-degree cone";
}

}  // namespace
}  // namespace game::test
