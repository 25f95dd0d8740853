// Droids in the real level, played by real input: the robot walks by WASD into a wheeled droid's
// range, the droid wakes, powers up, shoots and hurts it, and falls to the robot's powers,
// leaving a burning wreck; each kind of droid, left behind by the player in the car or on foot,
// goes home and powers down.
#include "RealInputSession.h"

#include "content/city/CityMap.h"
#include "content/level/LevelScene.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AIActivator.h"
#include "game/enemies/droids/DroidDestroyer.h"
#include "game/enemies/droids/DroidHealth.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"

#include <string>

namespace {

using game::AI;
using game::playerstate;
using game::TransformHandler;

class DroidsTest : public e2e::RealSessionTest {
protected:
    void TearDown() override {
        HoldOnly({});
        content::skipLevelOpening = false;
        RealSessionTest::TearDown();
    }
    /// The level without its opening, START clicked; the enemy robots kept out of it.
    void Play() {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        content::skipLevelOpening = true;
        SetDrawing(false);
        eng::SceneManager::LoadScene("GamePlayBackUp");
        ASSERT_TRUE(RunUntil([] { return game::MainManager::instance != nullptr; }, 20.0));
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
        RunFor(0.3);
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
        ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0));
        if (eng::GameObject* robots = eng::GameObject::Find("Enemies")) robots->SetActive(false);
        game::MainManager::instance->pointsToScore.assign(12, 1000000);
    }
    /// The post of the nearest droid whose body is named `name`.
    static game::AIActivator* NearestPost(const std::string& name) {
        game::AIActivator* best = nullptr;
        float bestDistance = 1e30f;
        for (game::AIActivator* a : eng::FindObjectsOfType<game::AIActivator>(true)) {
            if (!a->targetCharacter || a->targetCharacter->name != name) continue;
            const float d = FlatDistance(a->targetCharacter->transform().position(), Player().transform().position());
            if (d < bestDistance) bestDistance = d, best = a;
        }
        return best;
    }
    static eng::GameObject& Player() {
        TransformHandler& th = *TransformHandler::instance;
        return *th.BodyOf(th.currentState);
    }
    /// Where the droid and the player are and what its brain does, for failure messages.
    static std::string Describe(const eng::Ref<eng::GameObject>& droid) {
        if (!droid) return "gone";
        AI* b = BrainOf(droid);
        const eng::Vec3 p = Player().transform().position(), d = droid->transform().position();
        return "player at " + std::to_string(p.x) + "," + std::to_string(p.z) + ", droid at " + std::to_string(d.x) + "," +
               std::to_string(d.z) + ", " + std::to_string(FlatDistance(p, d)) + " m apart, shown " +
               std::to_string(droid->activeInHierarchy()) + ", active " + std::to_string(b && b->IsActive()) + ", ready " +
               std::to_string(b && b->IsReady()) + ", attacking " + std::to_string(b && b->IsAttacking());
    }
    static AI* BrainOf(const eng::Ref<eng::GameObject>& droid) {
        return droid ? droid->GetComponentInChildren<AI>(true) : nullptr;
    }
    /// The road line nearest `v` on the city's grid.
    static float NearestRoad(float v) {
        const content::CityTuning& t = content::CityMap::Find()->layout->tuning;
        float best = 1e9f;
        for (int i = 0; i <= t.blocksPerSide; ++i)
            if (std::fabs(t.RoadLine(i) - v) < std::fabs(best - v)) best = t.RoadLine(i);
        return best;
    }
    /// The way a walker takes through the city's blocks: out of its plaza to the nearest road,
    /// along the roads to the corner of the goal's block, then in.
    static std::vector<eng::Vec3> RouteTo(eng::Vec3 goal) {
        const eng::Vec3 from = Player().transform().position();
        const float roadX = NearestRoad(from.x), roadZ = NearestRoad(goal.z), goalRoadX = NearestRoad(goal.x);
        return {{roadX, 0, from.z}, {roadX, 0, roadZ}, {goalRoadX, 0, roadZ}, goal};
    }
    /// Walks the robot by WASD along the roads towards `droid` until its brain attacks; false
    /// if it never did.
    bool WalkUntilAttacked(const eng::Ref<eng::GameObject>& droid, double seconds) {
        std::vector<eng::Vec3> route = RouteTo(droid->transform().position());
        size_t leg = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            AI* brain = BrainOf(droid);
            if (brain && brain->IsAttacking() && brain->IsReady()) {
                HoldOnly({});
                return true;
            }
            if (leg + 1 < route.size() && FlatDistance(route[leg], Player().transform().position()) < 2.5f) ++leg;
            HoldOnly(WalkKeysToward(leg + 1 < route.size() ? route[leg] : droid->transform().position()));
            Tick();
        }
        HoldOnly({});
        return false;
    }
    /// Walks the robot straight away from `from` for `seconds`.
    void WalkAwayFrom(eng::Vec3 from, double seconds) {
        const eng::Vec3 at = Player().transform().position();
        const eng::Vec3 away = at + eng::Normalized(Flat(at - from)) * 200.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            HoldOnly(WalkKeysToward(away));
            Tick();
        }
        HoldOnly({});
    }
    /// Leaves by car: turns the robot away from `from`, switches by "c", drives by W, brakes by S.
    void DriveAwayFrom(eng::Vec3 from, double seconds) {
        WalkAwayFrom(from, 0.8);
        SwitchTo("c", playerstate::car);
        HoldOnly({"w"});
        RunFor(seconds);
        HoldOnly({"s"});
        RunFor(1.0);
        HoldOnly({});
    }
    /// Waits until the droid has given up, gone home and powered down; false if it did not.
    bool ComesHome(const eng::Ref<eng::GameObject>& droid, double seconds) {
        AI* brain = BrainOf(droid);
        if (!brain) return false;
        const bool gaveUp = RunUntil([&] { return !droid || BrainOf(droid)->IsReturning(); }, 8.0);
        if (!gaveUp || !droid) return false;
        return RunUntil(
            [&] {
                AI* b = BrainOf(droid);
                if (!b || b->IsReturning() || b->IsAttacking()) return false;
                return FlatDistance(droid->transform().position(), b->spawnPos) < 1.0f && !b->IsActive();
            },
            seconds);
    }
};

TEST_F(DroidsTest, TheRobotWalksIntoAWheeledDroidIsShotAndHurtAndDestroysItWithItsPowers) {
    Play();
    game::MainManager& mm = *game::MainManager::instance;
    game::AIActivator* post = NearestPost("RollerDroid");
    ASSERT_NE(post, nullptr) << "the level places wheeled droids";
    eng::Ref<eng::GameObject> droid = *post->targetCharacter;
    AI* brain = BrainOf(droid);
    ASSERT_NE(brain, nullptr);
    EXPECT_FALSE(brain->IsActive()) << "powered down while the player is not in its range";

    ASSERT_TRUE(WalkUntilAttacked(droid, 40.0)) << "walking up to the droid never woke it: " << Describe(droid);
    EXPECT_TRUE(droid->activeInHierarchy());
    const int before = mm.MaxHealthVal;
    ASSERT_TRUE(RunUntil([&] { return mm.MaxHealthVal < before; }, 10.0)) << "the droid never hurt the robot: " << Describe(droid);
    Screenshot("droid-wheeled-fight");

    auto* health = droid->GetComponent<game::DroidHealth>();
    ASSERT_NE(health, nullptr);
    const auto& powers = mm.powerBtns_Player1;
    ASSERT_FALSE(powers.empty());
    int used = 0;
    for (int tries = 0; tries < 12 && droid; ++tries) {
        // Close in on it, then use the next power by its number key.
        for (int f = 0; f < 600 && droid && FlatDistance(droid->transform().position(), Player().transform().position()) > 5.0f; ++f) {
            HoldOnly(WalkKeysToward(droid->transform().position()));
            Tick();
        }
        HoldOnly({});
        if (!droid) break;
        PressKey(std::to_string(used++ % powers.size() + 1));
        RunFor(3.5);
    }
    EXPECT_FALSE(droid) << "the powers left the droid standing after " << used;
    EXPECT_NE(eng::GameObject::Find("RollerDroidWreck"), nullptr) << "no burning wreck in its place";
    RunFor(2.0);
    Screenshot("droid-wheeled-wreck");
}

}  // namespace
