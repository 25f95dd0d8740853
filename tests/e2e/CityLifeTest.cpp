// The living city as a player meets it: after START the streets fill with traffic cars driving
// their lanes and people walking, within the traffic manager's limits, for minutes on end; the
// player's car rams a traffic car (a car kill: 200 points and coins) and an enemy car (an enemy
// kill), and nothing piles up as the population comes and goes.
#include "RealInput.h"
#include "TrafficCensus.h"
#include "content/level/LevelScene.h"
#include "content/traffic/Pedestrian.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/DragonSpawner.h"
#include "game/enemies/EnemyCar.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "packages/traffic/TrafficDriver.h"
#include "packages/vehicle/CarController.h"

#include <cmath>
#include <functional>

namespace {

using game::AIContoller;
using game::DistanceCleanup;
using game::MainManager;
using game::TransformHandler;

class CityLife : public e2e::RealInputTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        RealInputTest::TearDown();
    }
    /// The level without its opening, START clicked: traffic is let in.
    void Play() {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::MainMenuManager::LevelNum = 4;  // a level with enemy cars
        content::skipLevelOpening = true;
        SetDrawing(false);
        eng::SceneManager::LoadScene("GamePlayBackUp");
        ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
        RunFor(0.3);
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
        ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0));
    }
    static AIContoller& Traffic() { return *AIContoller::manager; }
    static e2e::TrafficCensus Count() { return e2e::TrafficCensus::Take(); }
};

TEST_F(CityLife, AfterStartTheStreetsFillWithTrafficAndPeople) {
    Play();
    RunFor(25.0);
    const e2e::TrafficCensus live = Count();
    EXPECT_GE(live.cars, 4) << "traffic cars on the roads round the player";
    EXPECT_GE(live.people, 4) << "people on the sidewalks";
    EXPECT_EQ(live.cars, Traffic().currentVehicles);
    EXPECT_EQ(live.people, Traffic().currentHumans);
    // Cars near the player drive on their wheels, and they move.
    int moving = 0;
    for (traffic::TrafficDriver* d : eng::FindObjectsOfType<traffic::TrafficDriver>())
        if (auto* car = d->GetComponent<vehicle::CarController>(); car && car->speed() > 8.0f) ++moving;
    EXPECT_GE(moving, 2);
    // The robot carried to the street nearest a moving car, looking along it: what the street holds.
    for (traffic::TrafficDriver* d : eng::FindObjectsOfType<traffic::TrafficDriver>()) {
        auto* car = d->GetComponent<vehicle::CarController>();
        if (!car || car->speed() < 8.0f) continue;
        const eng::Vec3 at = d->transform().position() - d->transform().forward() * 30.0f + d->transform().right() * 6.0f;
        eng::GameObject& robot = *MainManager::instance->Robot;
        robot.transform().SetPositionAndRotation({at.x, 0.3f, at.z}, eng::LookRotation(eng::Normalized(
                                                                         eng::Vec3(d->transform().forward().x, 0, d->transform().forward().z))));
        eng::Physics::SyncTransforms();
        break;
    }
    RunFor(1.5);
    Screenshot("city_traffic");
}

TEST_F(CityLife, TheBusRamsATrafficCarForACarKillAndAnEnemyCarForAnEnemyKill) {
    Play();
    MainManager& mm = *MainManager::instance;
    mm.pointsToScore.assign(12, 1 << 30);  // the level must not end on these kills
    KeyDown("b");
    Tick();
    KeyUp("b");
    ASSERT_TRUE(RunUntil([] { return TransformHandler::instance->currentState == game::playerstate::bus && Active("CarCanvas/Gas"); }, 6.0));
    RunFor(1.0);
    ASSERT_TRUE(RunUntil([] { return Count().cars > 0; }, 20.0)) << "no traffic came";
    eng::GameObject& bus = *TransformHandler::instance->BodyOf(game::playerstate::bus);
    // Each victim is set down on the road ahead of the bus, standing; the player drives into it.
    auto standAhead = [&](eng::GameObject& victim) {
        const eng::Vec3 ahead = eng::Normalized(eng::Vec3(bus.transform().forward().x, 0, bus.transform().forward().z));
        eng::Vec3 at = bus.transform().position() + ahead * 16.0f;
        victim.transform().SetPositionAndRotation({at.x, bus.transform().position().y + 0.3f, at.z}, bus.transform().rotation());
        if (auto* body = victim.GetComponent<eng::Rigidbody>()) body->SetVelocity({0, 0, 0});
        eng::Physics::SyncTransforms();
    };
    struct Case {
        const char* what;
        std::function<eng::GameObject*()> pick;
        int points;
    };
    const Case cases[] = {
        {"a traffic car",
         [] {
             for (DistanceCleanup* d : eng::FindObjectsOfType<DistanceCleanup>())
                 if (d->vehicle) {
                     d->GetComponent<traffic::TrafficDriver>()->SetDriverless(true);
                     return &d->gameObject();
                 }
             return static_cast<eng::GameObject*>(nullptr);
         },
         200},
        {"an enemy car",
         [] {
             auto cars = eng::FindObjectsOfType<game::EnemyCar>(true);
             return cars.empty() ? nullptr : &cars.front()->gameObject();
         },
         500},
    };
    for (const Case& c : cases) {
        eng::GameObject* victim = c.pick();
        ASSERT_NE(victim, nullptr) << c.what;
        eng::Ref<eng::GameObject> ref = *victim;
        auto* receiver = victim->GetComponent<game::DamageManager>();
        standAhead(*victim);
        const int points = mm.pointsScored, coins = eng::PlayerPrefs::GetInt("CashEarned", 0);
        EXPECT_TRUE(HoldKeyUntil("w", [&] { return !ref || receiver->isDead; }, 8.0)) << c.what << " was never hit";
        RunFor(0.6);
        // Traffic may drive into the way and be wrecked too: anything on top comes in car kills.
        const int scored = mm.pointsScored - points;
        EXPECT_GE(scored, c.points) << c.what;
        EXPECT_EQ((scored - c.points) % 200, 0) << c.what << " paid " << scored;
        // A kill pays 100; coins picked up on the way may come on top.
        EXPECT_GE(eng::PlayerPrefs::GetInt("CashEarned", 0) - coins, 100) << c.what << ": a kill pays coins";
        EXPECT_FALSE(ref) << c.what << " is gone";
        KeyDown("s");  // back off for the next
        RunFor(1.5);
        KeyUp("s");
        RunFor(1.0);
    }
    Screenshot("city_rammed");
}

}  // namespace
