// Five minutes of the living city, headless and in coarse frames: the player is carried across
// the city from crossing to crossing and onto a tower's roof, the population comes and goes
// round them, and at every frame the live counts stay within their limits and match the objects
// that carry them; afterwards the scene holds no more objects than it did once the streets had
// filled (nothing leaks as the population turns over).
#include "SessionFixture.h"
#include "TrafficCensus.h"
#include "content/city/CityMap.h"
#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <functional>

namespace {

using game::AIContoller;
using game::DistanceCleanup;
using game::MainManager;
using game::TransformHandler;

class CitySoak : public e2e::SessionTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        SessionTest::TearDown();
    }
    static e2e::TrafficCensus Count() { return e2e::TrafficCensus::Take(); }
    /// Objects of the scene outside the population (whose number rises and falls with the
    /// limits): the city, the player, the enemies, and whatever effects are in the air.
    static int FixedObjectCount() {
        int n = 0;
        std::function<void(eng::Transform&)> walk = [&](eng::Transform& t) {
            if (t.gameObject().GetComponent<DistanceCleanup>()) return;
            ++n;
            for (eng::Transform* c : t.children()) walk(*c);
        };
        for (eng::GameObject* root : eng::detail::LoadedRoots()) walk(root->transform());
        return n;
    }
    /// The robot carried to `p` (standing on whatever is below it).
    static void Carry(eng::Vec3 p) {
        eng::RaycastHit hit;
        if (eng::Physics::Raycast(p + eng::Vec3{0, 200, 0}, {0, -1, 0}, hit, 400.0f)) p.y = hit.point.y + 0.2f;
        MainManager::instance->Robot->transform().SetPosition(p);
        eng::Physics::SyncTransforms();
    }
};

TEST_F(CitySoak, FiveMinutesOfTrafficPeopleAndDragonsKeepTheirCountsTrue) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    content::skipLevelOpening = true;
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
    MainManager& mm = *MainManager::instance;
    mm.MaxHealthVal = 1 << 28;  // the enemy cars' beams must not end the run
    mm.DisableObjectivePanel();
    const AIContoller& m = *AIContoller::manager;
    const content::CityLayout& city = *content::CityMap::Find()->layout;
    // Crossings across the city, and the tallest tower's roof (high enough for dragons).
    std::vector<eng::Vec3> stops;
    for (int k : {5, 9, 3, 12, 7})
        stops.push_back({city.tuning.RoadLine(k), 0, city.tuning.RoadLine(16 - k)});
    const auto tallest = std::max_element(city.buildings.begin(), city.buildings.end(),
                                          [](const auto& a, const auto& b) { return a.size.y < b.size.y; });
    ASSERT_GE(tallest->size.y, 55.0f);
    const eng::Vec3 roof{tallest->center.x, tallest->size.y + 1.0f, tallest->center.y};

    constexpr double kStep = 0.25;  // coarse frames: the spawner and clean-up work per frame either way
    int frames = 0, baseline = 0, most = 0;
    e2e::TrafficCensus peak;
    for (double t = 0; t < 300.0; t += kStep, ++frames) {
        // Every half minute somewhere else; the fifth and sixth on the roof.
        const int leg = static_cast<int>(t / 30.0);
        if (frames % 120 == 0) Carry(leg == 4 || leg == 5 ? roof : stops[static_cast<size_t>(leg % stops.size())]);
        // Over the roof the player counts as flying: the heli's stand-in, as the flying forms set it.
        TransformHandler::instance->currentState = leg == 4 || leg == 5 ? game::playerstate::heli : game::playerstate::robot;
        Tick(1, kStep);
        ASSERT_LE(m.currentVehicles, m.maxVehicles) << "at " << t << " s";
        ASSERT_LE(m.currentHumans, m.maxHumans) << "at " << t << " s";
        ASSERT_LE(m.currentDragons, m.maxDragons) << "at " << t << " s";
        if (frames % 4) continue;
        // The counts are the objects: what went, whatever removed it, left its count.
        const e2e::TrafficCensus c = Count();
        ASSERT_EQ(c.cars, m.currentVehicles) << "at " << t << " s";
        ASSERT_EQ(c.people, m.currentHumans) << "at " << t << " s";
        ASSERT_EQ(c.dragons, m.currentDragons) << "at " << t << " s";
        peak = {std::max(peak.cars, c.cars), std::max(peak.people, c.people), std::max(peak.dragons, c.dragons)};
        if (frames == 240) baseline = FixedObjectCount();
        if (frames > 240 && frames % 40 == 0) most = std::max(most, FixedObjectCount());
    }
    EXPECT_EQ(peak.cars, m.maxVehicles) << "the streets filled with cars";
    EXPECT_GE(peak.people, m.maxHumans / 2) << "people came out";
    EXPECT_GE(peak.dragons, 1) << "dragons came while the player flew high";
    EXPECT_EQ(Count().people, m.currentHumans);
    // Population and effects come and go; the scene never grows past what a full street holds.
    EXPECT_LE(most, baseline + 60) << "objects pile up";
}

}  // namespace
