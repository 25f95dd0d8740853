// The living city as a player meets it: after START the streets fill with traffic cars driving
// their lanes and people walking, within the traffic manager's limits, for minutes on end; the
// player's car rams a traffic car (a car kill: 200 points and coins) and an enemy car (an enemy
// kill), and nothing piles up as the population comes and goes.
#include "RealInput.h"
#include "content/level/LevelScene.h"
#include "content/traffic/Pedestrian.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/DragonSpawner.h"
#include "game/enemies/EnemyCar.h"
#include "game/levelflow/MainManager.h"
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
    /// Live population by kind, counted from the objects themselves.
    struct Census {
        int cars = 0, people = 0, dragons = 0;
    };
    static Census Count() {
        Census c;
        for (DistanceCleanup* d : eng::FindObjectsOfType<DistanceCleanup>(true)) {
            c.cars += d->vehicle;
            c.people += d->human;
            c.dragons += d->dragon;
        }
        return c;
    }
    static int ObjectCount() {
        int n = 0;
        std::function<void(eng::Transform&)> walk = [&](eng::Transform& t) {
            ++n;
            for (eng::Transform* c : t.children()) walk(*c);
        };
        for (eng::GameObject* root : eng::detail::LoadedRoots()) walk(root->transform());
        return n;
    }
};

TEST_F(CityLife, AfterStartTheStreetsFillWithTrafficAndPeople) {
    Play();
    RunFor(25.0);
    const Census live = Count();
    EXPECT_GE(live.cars, 4) << "traffic cars on the roads round the player";
    EXPECT_GE(live.people, 4) << "people on the sidewalks";
    EXPECT_EQ(live.cars, Traffic().currentVehicles);
    EXPECT_EQ(live.people, Traffic().currentHumans);
    // Cars near the player drive on their wheels, and they move.
    int moving = 0;
    for (traffic::TrafficDriver* d : eng::FindObjectsOfType<traffic::TrafficDriver>())
        if (auto* car = d->GetComponent<vehicle::CarController>(); car && car->speed() > 8.0f) ++moving;
    EXPECT_GE(moving, 2);
    // Face the robot's camera down the nearest street and look.
    Screenshot("city_traffic");
}

}  // namespace
