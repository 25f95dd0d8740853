// Modes 4 to 7 each keep the promise of their card, told in what the loaded level holds: "a new
// district each level", "wreck the jammed downtown", "brawlers in the dark", "hunt beacons at
// dusk" — against the career's city of the same level.
#include "LoadedLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyCar.h"
#include "game/enemies/EnemyWaves.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"

#include <cmath>
#include <set>
#include <string>

namespace {

/// What a player meets in a loaded level, read from its scene.
struct City {
    eng::Vec3 start{0, 0, 0};      ///< where the robot begins
    std::string sky;               ///< the sky material's name
    float sunIntensity = 0;
    eng::Color haze{0, 0, 0, 1};
    int robots = 0, brawlers = 0, beacons = 0, laserCars = 0;
    int maxVehicles = 0, maxHumans = 0;
    float carEvery = 0;
    std::set<std::string> pedestrians;
};

float Luminance(const eng::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
float Flat(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class ModeIdentity : public content::test::LoadedLevelTest {
protected:
    City Visit(int mode, int level) {
        City c;
        game::MainManager* mm = Load(mode, level);
        EXPECT_TRUE(mm) << "mode " << mode << " did not load";
        if (!mm) return c;
        c.start = mm->Robot->transform().position();
        c.sky = eng::RenderSettings::skybox ? eng::RenderSettings::skybox->name : "";
        c.haze = eng::RenderSettings::fogColor;
        if (eng::Light* sun = eng::Light::sun()) c.sunIntensity = sun->intensity * Luminance(sun->color);
        for (game::EnemyWaves* waves : eng::FindObjectsOfType<game::EnemyWaves>())
            for (const auto& group : waves->waves)
                for (const auto& robot : group) {
                    if (!robot) continue;
                    ++c.robots;
                    auto* custom = robot->GetComponent<game::RobotEnemyAICustom>();
                    if (custom && custom->handGuns.empty()) ++c.brawlers;
                    const eng::Transform* beacon = robot->transform().Find("Beacon");
                    if (beacon && beacon->gameObject().activeInHierarchy()) ++c.beacons;
                }
        c.laserCars = static_cast<int>(eng::FindObjectsOfType<game::EnemyCar>().size());
        if (game::AIContoller* m = game::AIContoller::manager) {
            c.maxVehicles = m->maxVehicles;
            c.maxHumans = m->maxHumans;
            m->AssignHumans();  // what it does by itself 3 s into the level
            for (const eng::Prefab& p : m->humanTemplates) c.pedestrians.insert(p.name);
        }
        if (mm->AiCreateScript) c.carEvery = mm->AiCreateScript->InstantiateTime;
        return c;
    }
};

TEST_F(ModeIdentity, EachOfModesFourToSevenPlaysInACityOfItsOwn) {
    const City career = Visit(0, 1);
    const City freeFight = Visit(4, 1), freeFightNext = Visit(4, 2);
    const City rampage = Visit(5, 1), night = Visit(6, 1), marked = Visit(7, 1);

    // FREE FIGHT: "a new district each level": another landing than the career's, and another
    // again on the next level, far across the city.
    EXPECT_GT(Flat(freeFight.start, career.start), 200.0f);
    EXPECT_GT(Flat(freeFightNext.start, freeFight.start), 200.0f);
    EXPECT_EQ(freeFight.sky, career.sky) << "free fight is played by day";

    // STREET RAMPAGE: "wreck the jammed downtown": lands by the city's centre, twice the traffic
    // coming twice as fast, and more laser cars than the career's level.
    EXPECT_LT(Flat(rampage.start, {0, 0, 0}), 150.0f);
    EXPECT_GT(Flat(career.start, {0, 0, 0}), 400.0f) << "the career lands on the west side";
    EXPECT_GE(rampage.maxVehicles, 2 * career.maxVehicles);
    EXPECT_LE(rampage.carEvery, career.carEvery * 0.5f);
    EXPECT_GT(rampage.laserCars, career.laserCars);
    EXPECT_GT(rampage.maxHumans, career.maxHumans) << "crowded sidewalks";

    // NIGHT RAID: "brawlers in the dark": a dim sun and a dark haze, most robots brawlers, empty
    // streets.
    EXPECT_NE(night.sky, career.sky);
    EXPECT_LT(night.sunIntensity, career.sunIntensity * 0.5f);
    EXPECT_LT(Luminance(night.haze), 0.15f);
    EXPECT_GT(Luminance(career.haze), 0.6f);
    EXPECT_GT(night.brawlers * 2, night.robots) << night.brawlers << " brawlers of " << night.robots;
    EXPECT_LT(career.brawlers * 2, career.robots);
    EXPECT_LT(night.maxVehicles, career.maxVehicles);
    EXPECT_GT(Flat(night.start, career.start), 800.0f) << "the raid is on the far side of the city";

    // MARKED RUN: "hunt beacons at dusk": every robot wears its beacon, no brawlers, the haze of
    // a low sun (warm, neither the day's nor the night's).
    EXPECT_EQ(marked.beacons, marked.robots);
    EXPECT_GT(marked.robots, 0);
    EXPECT_EQ(career.beacons, 0);
    EXPECT_EQ(marked.brawlers, 0);
    EXPECT_NE(marked.sky, career.sky);
    EXPECT_NE(marked.sky, night.sky);
    EXPECT_GT(marked.haze.r, marked.haze.b + 0.3f) << "the dusk haze is orange";

    // Each of the four meets its own crowd on the sidewalks.
    const std::set<std::string>* crowds[] = {&freeFight.pedestrians, &rampage.pedestrians, &night.pedestrians,
                                             &marked.pedestrians};
    for (size_t i = 0; i < std::size(crowds); ++i) {
        EXPECT_GE(crowds[i]->size(), 3u) << "mode " << i + 4;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(*crowds[i], *crowds[j]) << "modes " << j + 4 << " and " << i + 4;
    }
}

}  // namespace
