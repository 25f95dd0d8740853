// An enemy robot's hand guns hurt what they are aimed at, never the robots of its own side that
// stand in the line of fire: a level must not be won by enemies shooting each other.
#include "content/combat/EnemyRobots.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "packages/weapons/WeaponController.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using Guns = eng::test::EngineTest;

/// The robot alone: its brain wants a level around it, which this test does not need.
eng::GameObject& StillEnemy(EnemyKind kind, const eng::Vec3& at) {
    eng::GameObject& robot = MakeLevelEnemy(kind, at, nullptr, 0);
    if (auto* b = robot.GetComponent<game::RobotEnemyAI>()) b->SetEnabled(false);
    if (auto* b = robot.GetComponent<game::RobotEnemyAICustom>()) b->SetEnabled(false);
    return robot;
}

TEST_F(Guns, RoundsPassTheirOwnSideAndHitTheTargetBehind) {
    eng::GameObject& shooter = StillEnemy(EnemyKind::Gunner, {0, 0, 0});
    eng::GameObject& inTheWay = StillEnemy(EnemyKind::CustomGunner, {0, 0, 6});
    eng::GameObject& target = eng::GameObject::Create("Target");
    target.transform().SetPosition({0, 1.5f, 14});
    target.AddComponent<eng::BoxCollider>().SetSize({8, 6, 1});
    auto& targetHealth = target.AddComponent<game::DamageManager>();
    targetHealth.HP = 1000;
    auto* blocker = inTheWay.GetComponent<game::DamageManager>();
    ASSERT_NE(blocker, nullptr);
    const int blockerBefore = blocker->HP;
    Tick(2);

    int shots = 0;
    for (weapons::WeaponController* gun : shooter.GetComponentsInChildren<weapons::WeaponController>())
        shots += gun->Fire() ? 1 : 0;
    ASSERT_EQ(shots, 2);
    RunFor(1.0);
    EXPECT_LT(targetHealth.HP, 1000) << "the rounds fly through where the other robot stands";
    EXPECT_EQ(blocker->HP, blockerBefore) << "a robot of the same side was hurt";
}

}  // namespace
}  // namespace content
