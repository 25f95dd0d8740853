/*
 * Populates a level in one pass: it fills the traffic manager with limits and templates, sets up
 * the ground spawner, then creates the flying spawner, the dragon nodes, the patrols and the enemy
 * cars. After that, HeliSpawnerSwitch and the patrols' starters decide at run time when dragons
 * may come. The city, its map and the robot may be missing.
 */
#include "content/traffic/CityTraffic.h"

#include "content/city/CityMap.h"
#include "content/city/Layers.h"
#include "content/traffic/Dragons.h"
#include "content/traffic/EnemyCars.h"
#include "content/traffic/Pedestrians.h"
#include "content/traffic/TrafficCars.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DestroyEnemyOnCollision.h"
#include "game/levelflow/MainManager.h"

namespace content {

void BuildCityTraffic(const CityTrafficSetup& s) {
    const TrafficTuning& t = s.tuning;
    game::AIContoller& m = s.manager;
    m.showStatus = false;
    m.maxVehicles = t.maxVehicles;
    m.maxHumans = t.maxHumans;
    m.maxDragons = t.maxDragons;
    // A player already set on the manager is kept. DragonPatrolStarter reads this transform's
    // height, so no patrol starts while it is null.
    if (s.level.Robot && !m.player) m.player = &s.level.Robot->transform();

    const CityMap* map = s.city ? s.city->GetComponent<CityMap>() : nullptr;
    // Without a map and layout the manager's vehicle templates stay as they were.
    if (map && map->layout) m.vehicleTemplates = TrafficCarTemplates({map->layout, &map->layout->roads});
    PedestrianSets sets = MakePedestrianSets();
    m.humanTemplates = sets.scene;
    m.dummyTemplates = sets.dummy;
    m.Cat01Templates = sets.cat01;
    m.Cat02Templates = sets.cat02;
    m.Cat03Templates = sets.cat03;
    m.Cat04Templates = sets.cat04;
    m.dragons = {DragonTemplate(true)};

    s.spawner.nodeMask = Layers::kRoadNodeMask;
    s.spawner.dragonLayer = Layers::kDragonMask;
    s.spawner.InstantiateTime = t.carEvery;
    s.spawner.enemyInstantiateTime = t.humanEvery;

    // Dragons come with height: a spawner of their own, on while the player flies, that follows
    // the player's altitude.
    eng::GameObject& heli = eng::GameObject::Create("HeliAIController", s.manager.transform());
    auto& sky = heli.AddComponent<game::CreateAI>();
    sky.isHeli = true;
    sky.SetTraffic(false);
    sky.dragonLayer = Layers::kDragonMask;
    sky.enemyInstantiateTime = t.dragonEvery;
    // Starts off; HeliSpawnerSwitch then sets it from PlayerFlies in its Update. The switch must
    // sit on this same object, because it finds the spawner with GetComponent.
    sky.SetEnabled(false);
    heli.AddComponent<HeliSpawnerSwitch>();

    eng::GameObject& air = eng::GameObject::Create("DragonNodes");
    // The patrol centres scale with this value, at 800 lying at (-320, -240) and (280, 320), but
    // their radii and heights do not.
    const float half = map && map->layout ? map->layout->tuning.extent() * 0.5f : 800.0f;
    PlaceDragonNodes(air.transform(), half, t.dragonNodeSpacing, t.dragonNodeHeight);
    MakeDragonPatrol(air.transform(), {-half * 0.4f, -half * 0.3f}, 220.0f, 110.0f);
    MakeDragonPatrol(air.transform(), {half * 0.35f, half * 0.4f}, 260.0f, 130.0f);

    eng::GameObject& enemyCars = eng::GameObject::Create("EnemyCars");
    // A count of 0 or more is passed on as given; a negative one, the default, takes EnemyCarCount
    // for the level.
    for (const eng::Vec3& at : PlanEnemyCars(s.posts, s.landing, s.enemyCars >= 0 ? s.enemyCars : EnemyCarCount(s.levelNum)))
        MakeEnemyCar(at + eng::Vec3(0, 1.0f, 0)).transform().SetParent(&enemyCars.transform(), true);

    // The buses are the rammers: what a bus runs into dies. The car is too light: it shoves.
    for (const auto& bus : s.level.Bus)
        if (bus) bus->AddComponent<game::DestroyEnemyOnCollision>().isBus = true;
}

}  // namespace content
