// The hammer played by real keys: the robot runs by WASD at the first group of enemy robots and,
// with them round it, presses 2; the strike kicks every robot near it off its feet through the
// kick receiver each carries, and two seconds later each kick is a kill the level counts.
#include "RealInputSession.h"

#include "content/level/LevelScene.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/enemies/TranslateTowardsRobot.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <algorithm>

namespace {

using game::MainManager;

class HammerKickByHand : public e2e::RealSessionTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        RealSessionTest::TearDown();
    }
    /// Standing enemy robots (the ones with a brain) within `radius` flat metres of `at`.
    static std::vector<eng::Ref<eng::GameObject>> RobotsNear(eng::Vec3 at, float radius) {
        std::vector<eng::Ref<eng::GameObject>> out;
        for (game::TranslateTowardsRobot* t : eng::FindObjectsOfType<game::TranslateTowardsRobot>()) {
            eng::GameObject& go = t->gameObject();
            const auto* d = go.GetComponent<game::DamageManager>();
            const bool brain = go.GetComponent<game::RobotEnemyAI>() || go.GetComponent<game::RobotEnemyAICustom>();
            if (brain && d && !d->isDead && FlatDistance(go.transform().position(), at) < radius) out.emplace_back(go);
        }
        return out;
    }
};

TEST_F(HammerKickByHand, TheStrikeFlingsTheRobotsRoundItAndEachKickIsAKill) {
    game::MainMenuManager::LevelNum = 0;
    game::PlayerSelection::selectedPlayerIndex = 0;  // whose second power is the hammer
    ASSERT_NO_FATAL_FAILURE(OpenLevelAtTheLanding());
    MainManager* mm = MainManager::instance;
    mm->pointsToScore.assign(mm->pointsToScore.size(), 1000000);  // the level must outlast the strike
    eng::GameObject& robot = *mm->Robot;

    // Run at the first group as it comes, until it stands round the player well inside the
    // strike's reach.
    constexpr float kRound = 25.0f;
    eng::GameObject* first = NearestEnemyTo(robot.transform().position());
    ASSERT_NE(first, nullptr);
    eng::Ref<eng::GameObject> lead = *first;
    const eng::Vec3 lastSeen = lead->transform().position();
    ASSERT_TRUE(WalkUntil([&] { return lead ? lead->transform().position() : lastSeen; },
                          [&] { return RobotsNear(robot.transform().position(), kRound).size() >= 2; }, 40.0))
        << "the robots never came round the player";
    const auto round = RobotsNear(robot.transform().position(), kRound);
    const int points = mm->pointsScored;

    PressKey("2");
    // Kicked: its brain is off and its body flies free (or it is finished already).
    const auto flying = [](const eng::Ref<eng::GameObject>& r) {
        if (!r) return true;
        const auto* a = r->GetComponent<game::RobotEnemyAI>();
        const auto* c = r->GetComponent<game::RobotEnemyAICustom>();
        const auto* body = r->GetComponent<eng::Rigidbody>();
        return (!a || !a->enabled()) && (!c || !c->enabled()) && body && !body->isKinematic();
    };
    const bool flung = RunUntil([&] { return std::all_of(round.begin(), round.end(), flying); }, 3.0);
    EXPECT_TRUE(flung) << "a robot within the strike kept its feet";
    RunFor(3.0);  // two seconds after the kick, the finishing blow
    int down = 0;
    for (const auto& r : round) down += (!r || r->GetComponent<game::DamageManager>()->isDead) ? 1 : 0;
    EXPECT_EQ(down, static_cast<int>(round.size()));
    EXPECT_GE(mm->pointsScored, points + 500 * static_cast<int>(round.size())) << "the kills did not reach the level";
}

}  // namespace
