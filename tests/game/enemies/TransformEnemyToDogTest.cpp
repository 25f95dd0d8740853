// The enemy that becomes a creature: what appears where, facing which way, and what goes.
#include "game/enemies/TransformEnemyToDog.h"

#include "support/EngineFixture.h"

namespace game::test {
namespace {

using TransformEnemyToDogTest = eng::test::EngineTest;

eng::Prefab Named(const char* name) {
    return {name, [name]() -> eng::GameObject& { return eng::GameObject::Create(name); }};
}

// A yaw of 90 degrees turns forward from +z to +x, so an x of 1 shows that the enemy's rotation
// was passed on to both objects.
TEST_F(TransformEnemyToDogTest, TheEffectAndTheCreatureAppearWhereTheEnemyStoodFacingItsWay) {
    eng::GameObject& enemy = eng::GameObject::Create("Enemy");
    enemy.transform().SetPositionAndRotation({4, 0, 7}, eng::QuatFromEuler({0, 90, 0}));
    auto& change = enemy.AddComponent<TransformEnemyToDog>();
    change.transformationTemplate = Named("Swirl");
    change.dogTemplate = Named("Dog");
    eng::Ref<eng::GameObject> enemyRef = enemy;

    enemy.SendMessage("SpawnTransformation");
    enemy.SendMessage("SpawnDogTemplate");  // both events of the same frame still run
    Tick();
    EXPECT_FALSE(enemyRef);
    eng::GameObject* dog = eng::GameObject::Find("Dog");
    // The effect is held by Ref because it is checked again after it has been destroyed.
    eng::Ref<eng::GameObject> swirl = eng::GameObject::Find("Swirl");
    ASSERT_TRUE(dog && swirl);
    EXPECT_EQ(dog->transform().position(), eng::Vec3(4, 0, 7));
    EXPECT_NEAR(dog->transform().forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(swirl->transform().forward().x, 1.0f, 1e-4f);
    EXPECT_TRUE(eng::Log::CapturedContains("Transform is working"));
    // By 2.1 seconds the effect has removed itself, while the creature has to remain.
    RunFor(2.1);
    EXPECT_FALSE(swirl);
    EXPECT_NE(eng::GameObject::Find("Dog"), nullptr);
}

}  // namespace
}  // namespace game::test
