// Every level of every mode can be won with what its scene holds: the enemy robots its waves send
// at the player (500 points each) pay the level's points target with kills to spare, before any
// laser car or wrecked traffic, and in the space war the level's jet wave is there to be shot
// down. Counted from the loaded scene, not from the tuning it was built from.
#include "LoadedLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyCar.h"
#include "game/enemies/EnemyWaves.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/LevelController.h"

#include <string>

namespace {

using game::MainManager;

/// What one built level pays a fighter, counted in its scene.
struct Offer {
    int robots = 0;      ///< enemy robots of the level's waves, alive and fightable
    int laserCars = 0;   ///< enemy cars parked in the city
    int jets = 0;        ///< jets of the level's own wave root
    int jetsToWin = 0;   ///< what the jet check asks for
};

class LevelOffers : public content::test::LoadedLevelTest, public ::testing::WithParamInterface<int> {
protected:
    static Offer Count(const MainManager& mm, int level) {
        Offer o;
        // Robots of the waves only: the tutorial yard's sparring robot is not in a normal level.
        for (game::EnemyWaves* waves : eng::FindObjectsOfType<game::EnemyWaves>(true))
            for (const auto& group : waves->waves)
                for (const auto& robot : group) {
                    if (!robot || !robot->activeInHierarchy()) continue;
                    const auto* receiver = robot->GetComponent<game::DamageManager>();
                    const bool brain = robot->GetComponent<game::RobotEnemyAI>() || robot->GetComponent<game::RobotEnemyAICustom>();
                    if (receiver && receiver->isEnemy && !receiver->isDead && brain) ++o.robots;
                }
        for (game::EnemyCar* car : eng::FindObjectsOfType<game::EnemyCar>(true))
            if (car->gameObject().activeInHierarchy() && !car->isDead) ++o.laserCars;
        if (level < static_cast<int>(mm.airPlanes.size()) && mm.airPlanes[static_cast<size_t>(level)]) {
            eng::GameObject& root = *mm.airPlanes[static_cast<size_t>(level)];
            if (auto* c = root.GetComponent<game::LevelController>()) o.jetsToWin = static_cast<int>(c->enemyWaves.size());
            for (game::DamageManager* d : root.GetComponentsInChildren<game::DamageManager>(true))
                if (d->isJet) ++o.jets;
        }
        return o;
    }
};

TEST_P(LevelOffers, EveryLevelPaysItsTargetWithTheEnemiesItPlaces) {
    const int mode = GetParam();
    int previousTarget = 0;
    for (int level = 0; level < 16; ++level) {
        SCOPED_TRACE("mode " + std::to_string(mode) + ", level " + std::to_string(level + 1));
        MainManager* mm = Load(mode, level);
        ASSERT_TRUE(mm) << "the level scene did not load";
        ASSERT_EQ(mm->pointsToScore.size(), 16u) << "a target for each of the menu's 16 level buttons";
        EXPECT_EQ(mm->airPlanes.size(), 16u) << "a jet wave root for each level";
        const int target = mm->pointsToScore[static_cast<size_t>(level)];
        const Offer offer = Count(*mm, level);

        EXPECT_GT(target, 0);
        EXPECT_GT(target, previousTarget) << "a level asks no more than the one before it";
        previousTarget = target;
        EXPECT_GE(offer.robots, 6) << "a level fields at least two groups of three";
        // Room for robots lost off a roof: the target must not need the last two kills.
        EXPECT_LE(target, 500 * offer.robots - 1000) << offer.robots << " robots pay " << 500 * offer.robots
                                                     << " against a target of " << target << " (and "
                                                     << offer.laserCars << " laser cars wait at their posts)";
        if (mode == 1) {
            EXPECT_GT(offer.jetsToWin, 0) << "the space war is won by jets";
            EXPECT_GE(offer.jets, offer.jetsToWin) << "fewer jets in the sky than the level asks to destroy";
        }
    }
}

// The highway rush is played in the racing game's own scenes, not on this level grid.
INSTANTIATE_TEST_SUITE_P(EveryMode, LevelOffers, ::testing::Values(0, 1, 3, 4, 5, 6, 7, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

}  // namespace
