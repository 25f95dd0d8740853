// The wave controller: every group waits on guard until the start window has been closed, one
// group is sent at a time and the next only when all before it are down, and a group the
// player stirs up early (one of its robots hurt) comes as a whole without waiting its turn.
#include "RobotEnemyAIFixture.h"

#include "game/enemies/EnemyWaves.h"

namespace game::test {
namespace {

class EnemyWavesTest : public EnemyRobotTest {
protected:
    void SetUp() override {
        EnemyRobotTest::SetUp();
        window = &eng::GameObject::Create("StartWindow");
        window->SetActive(false);
        eng::GameObject& root = eng::GameObject::Create("Enemies");
        waves = &root.AddComponent<EnemyWaves>();
        waves->startWindow = *window;
        for (int g = 0; g < 3; ++g) {
            EnemyWaves::Group group;
            for (int i = 0; i < 2; ++i) {
                auto& brain = MakeEnemy<RobotEnemyAICustom>({300.0f + 100.0f * g, 0, 10.0f * i});
                brain.engagement.engageDistance = 40.0f;
                brain.gameObject().GetComponent<DamageManager>()->HP = 100;
                group.push_back(brain.gameObject());
            }
            waves->waves.push_back(group);
        }
    }
    bool Engaged(int group, int i) const {
        return waves->waves[group][i]->GetComponent<RobotEnemyAICustom>()->engagement.engaged;
    }
    void Kill(int group) {
        for (auto& robot : waves->waves[group])
            if (robot) robot->GetComponent<DamageManager>()->ApplyDamage(DamagePack{5000, nullptr});
    }

    eng::GameObject* window = nullptr;
    EnemyWaves* waves = nullptr;
};

TEST_F(EnemyWavesTest, GroupsWaitForStartThenComeOneAfterAnother) {
    Tick(3);
    EXPECT_FALSE(waves->begun()) << "the start window was never shown";
    window->SetActive(true);
    RunFor(2.0);
    EXPECT_FALSE(waves->begun()) << "the start window is still open";
    window->SetActive(false);
    Tick(2);
    ASSERT_TRUE(waves->begun());
    EXPECT_EQ(waves->wavesSent(), 1);
    EXPECT_TRUE(Engaged(0, 0) && Engaged(0, 1));
    EXPECT_FALSE(Engaged(1, 0) || Engaged(2, 0));

    // Half of the first group down: the second still waits.
    waves->waves[0][0]->GetComponent<DamageManager>()->ApplyDamage(DamagePack{5000, nullptr});
    RunFor(1.0);
    EXPECT_EQ(waves->wavesSent(), 1);
    EXPECT_FALSE(Engaged(1, 0));
    Kill(0);
    RunFor(1.0);
    EXPECT_EQ(waves->wavesSent(), 2);
    EXPECT_TRUE(Engaged(1, 0) && Engaged(1, 1));
    EXPECT_FALSE(Engaged(2, 0));
}

TEST_F(EnemyWavesTest, AGroupHurtBeforeItsTurnComesAsAWhole) {
    window->SetActive(true);
    Tick(2);
    window->SetActive(false);
    Tick(2);
    waves->waves[2][1]->GetComponent<DamageManager>()->ApplyDamage(DamagePack{10, nullptr});
    Tick(2);
    EXPECT_TRUE(Engaged(2, 0) && Engaged(2, 1)) << "hurting one robot brings its group";
    EXPECT_FALSE(Engaged(1, 0)) << "the group in between keeps its turn";
    EXPECT_EQ(waves->wavesSent(), 1);
}

}  // namespace
}  // namespace game::test
