// The second enemy brain: the reload pause and the melee strike.
#include "RobotEnemyAIFixture.h"

#include "engine/physics/SphereCollider.h"

namespace game::test {
namespace {

using RobotEnemyAICustomTest = EnemyRobotTest;

// At 10 units the enemy is in shooting range. The reload begins 0.5 seconds in and lasts 2, so it
// ends at about 2.5; the checks at 0.6 and 1.6 both fall inside the pause.
TEST_F(RobotEnemyAICustomTest, WhileReloadingInRangeItStandsWithShootOff) {
    RobotEnemyAICustom& enemy = MakeEnemy<RobotEnemyAICustom>({0, 0, 10});
    enemy.reloadDelay = 2.0f;
    Tick(2);
    ASSERT_TRUE(Anim(enemy).GetBool("shoot"));
    enemy.StartCoroutine(enemy.reloadWeapon(0.5f));
    RunFor(0.6);
    EXPECT_TRUE(enemy.realod);
    RunFor(1.0);  // the next range check sees the reload
    EXPECT_FALSE(Anim(enemy).GetBool("shoot"));
    EXPECT_FALSE(Anim(enemy).GetBool("run"));
    EXPECT_TRUE(enemy.agent->isStopped);
    EXPECT_TRUE(Kinematic(enemy));
}

// With a rhythm of 3 seconds and a pause of 2, `realod` turns on at 3, off at 5 and on again at 6.
// The checks at about 3.1, 5.1 and 6.1 each come just after a change.
TEST_F(RobotEnemyAICustomTest, EachReloadCancelsThePreviousEndSoPausesFollowTheReloadRhythm) {
    RobotEnemyAICustom& enemy = MakeEnemy<RobotEnemyAICustom>({0, 0, 10});
    enemy.reloadDelay = 2.0f;
    Tick(2);
    enemy.StartCoroutine(enemy.reloadWeapon(3.0f));
    RunFor(3.1);
    EXPECT_TRUE(enemy.realod);
    RunFor(2.0);
    EXPECT_FALSE(enemy.realod) << "the pause lasts reloadDelay";
    RunFor(1.0);
    EXPECT_TRUE(enemy.realod) << "and comes back every dealy seconds";
}

// The target is dropped at once on disabling, while the coroutines get 1.5 seconds to run out
// before their count is read.
TEST_F(RobotEnemyAICustomTest, DisablingTheBrainEndsItsChecks) {
    RobotEnemyAICustom& enemy = MakeEnemy<RobotEnemyAICustom>({0, 0, 40});
    Tick(2);
    enemy.SetEnabled(false);
    EXPECT_FALSE(enemy.player);
    RunFor(1.5);
    EXPECT_EQ(enemy.routineCount(), 0);
}

// Each body starts in the opposite state to the one an ordinary robot would get: at 5 units it
// would become kinematic, at 50 it would be freed. Neither may change.
TEST_F(RobotEnemyAICustomTest, AnAnimalNeverChangesItsBodysKinematicState) {
    RobotEnemyAICustom& near = MakeEnemy<RobotEnemyAICustom>({0, 0, 5});
    RobotEnemyAICustom& far = MakeEnemy<RobotEnemyAICustom>({0, 0, 50});
    near.IsAnimal = far.IsAnimal = true;
    far.GetComponent<eng::Rigidbody>()->SetKinematic(true);
    Tick(2);
    EXPECT_FALSE(Kinematic(near));
    EXPECT_TRUE(Kinematic(far));
}

// The reach is measured from `attackPos`, moved to x = 100, and not from the enemy at z = 60. The
// body at 105 is inside; the one at 109 has its nearest surface at 108.5, beyond the limit of 108.
TEST_F(RobotEnemyAICustomTest, MeleeHitsEveryPlayerColliderWithAReceiverInsideEightUnits) {
    RobotEnemyAICustom& enemy = MakeEnemy<RobotEnemyAICustom>({0, 0, 60});
    eng::GameObject& point = eng::GameObject::Create("attackPos", enemy.transform());
    enemy.attackPos = point.transform();
    enemy.damageAmount = 10;
    point.transform().SetPosition({100, 0, 0});

    auto body = [](const char* name, const char* tag, const eng::Vec3& at, int colliders) -> DamageManager& {
        eng::GameObject& go = eng::GameObject::Create(name);
        go.tag = tag;
        go.transform().SetPosition(at);
        for (int i = 0; i < colliders; ++i) go.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
        return go.AddComponent<DamageManager>();
    };
    DamageManager& twoColliders = body("PlayerBody", "Player", {105, 0, 0}, 2);
    DamageManager& outside = body("FarPlayer", "Player", {109, 0, 0}, 1);
    DamageManager& enemyNearby = body("OtherEnemy", "Enemy", {101, 0, 0}, 1);
    // This one has the right tag and is in reach but carries no DamageManager, so the strike has
    // to pass over it without failing.
    eng::GameObject& noReceiver = eng::GameObject::Create("Prop");
    noReceiver.tag = "Player";
    noReceiver.AddComponent<eng::SphereCollider>();
    noReceiver.transform().SetPosition({100, 0, 1});

    // Two colliders at 10 damage each take the same receiver from 100 to 80. The other enemy
    // stands only 1 unit away and is spared by its tag.
    enemy.Attack();
    EXPECT_EQ(twoColliders.HP, 80) << "one blow per collider";
    EXPECT_EQ(outside.HP, 100);
    EXPECT_EQ(enemyNearby.HP, 100);
}

}  // namespace
}  // namespace game::test
