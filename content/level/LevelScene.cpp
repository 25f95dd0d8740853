#include "content/level/LevelScene.h"

#include "content/bodies/RobotBody.h"
#include "content/city/CityMap.h"
#include "content/city/CityBuilder.h"
#include "content/combat/CityPickups.h"
#include "content/combat/EnemyRobots.h"
#include "content/combat/PowerButtons.h"
#include "content/combat/RobotPowers.h"
#include "content/combat/RobotWeapons.h"
#include "content/level/DrivingSettings.h"
#include "content/level/AirCanvases.h"
#include "content/level/AirExtras.h"
#include "content/level/EnemyJets.h"
#include "content/droids/Droids.h"
#include "content/level/LevelForms.h"
#include "content/level/RefillPopups.h"
#include "content/level/SceneBehaviours.h"
#include "content/level/LevelHotkeys.h"
#include "content/level/LevelHud.h"
#include "content/level/LevelStart.h"
#include "content/level/LevelTuning.h"
#include "content/level/ModeLanding.h"
#include "content/level/ModeProfiles.h"
#include "content/opening/LevelOpening.h"
#include "content/opening/TutorialArea.h"
#include "content/skies/Skies.h"
#include "content/world/LevelSetPieces.h"
#include "content/sounds/SoundBank.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/Flyers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "game/GameScenes.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/ObjectiveHold.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/FallRescue.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"

#include <memory>

namespace content {
namespace {

using game::MainManager;
using game::TransformHandler;

/// Where the robot starts and the open ground enemies may stand on: plazas and road crossings.
struct Places {
    eng::Vec3 spawn{0, 0, 0};
    std::vector<eng::Vec3> posts;
    std::vector<eng::Vec3> droidSpots;  ///< where droids may stand guard, off the roads
    eng::Vec3 tutorialSpot{0, 0, 0};
};

Places PlanPlaces(const CityLayout& layout) {
    Places p;
    std::vector<eng::Vec2> plazas;
    for (int i : layout.BlocksOf(BlockKind::Plaza)) plazas.push_back(layout.blocks[i].inner.center());
    if (plazas.empty())
        for (const auto& b : layout.blocks) plazas.push_back(b.inner.center());
    auto at = [&](eng::Vec2 xz) { return eng::Vec3{xz.x, layout.SurfaceHeight(xz) + 0.1f, xz.y}; };
    if (plazas.empty()) return p;
    // The mode decides the district the sky dive comes down in; the yard keeps the second plaza.
    const Landing district = ProfileOf(game::MainMenuManager::modeIndex).landing;
    p.spawn = at(plazas[static_cast<size_t>(LandingPlaza(plazas, district, game::MainMenuManager::LevelNum, 1))]);
    p.tutorialSpot = at(plazas.size() > 1 ? plazas[1] : plazas[0] + eng::Vec2{20, 0});
    for (const eng::Vec2& xz : plazas) p.posts.push_back(at(xz));
    p.droidSpots = DroidGuardSpots(layout);
    // Road crossings too: open ground every block, so groups can stand a short walk apart.
    for (int i = 0; i <= layout.tuning.blocksPerSide; ++i)
        for (int j = 0; j <= layout.tuning.blocksPerSide; ++j)
            p.posts.push_back(at({layout.tuning.RoadLine(i), layout.tuning.RoadLine(j)}));
    return p;
}

void BuildSkyAndSun() {
    const Skies::Hour hour = ProfileOf(game::MainMenuManager::modeIndex).time;
    Skies::Apply(hour);
    eng::GameObject& sun = eng::GameObject::Create("Sun");
    // Dusk's sun hangs low over the roofs.
    sun.transform().SetEulerAngles({hour == Skies::Hour::Dusk ? 12.0f : 50.0f, 35.0f, 0.0f});
    auto& light = sun.AddComponent<eng::Light>();
    light.color = Skies::SunOf(hour).color;
    light.intensity = Skies::SunOf(hour).intensity;
}

void BuildLevel(const Places& places, eng::GameObject* city) {
    const int mode = game::MainMenuManager::modeIndex;
    const int character = game::PlayerSelection::selectedPlayerIndex;
    const SoundBank& sounds = SoundBank::Get();

    eng::GameObject& traffic = eng::GameObject::Create("AIController");
    auto& aiManager = traffic.AddComponent<game::AIContoller>();
    auto& spawner = traffic.AddComponent<game::CreateAI>();
    spawner.SetTraffic(false);  // the objective window's start button lets traffic in

    eng::GameObject& level = eng::GameObject::Create("MainManager");
    auto& mm = level.AddComponent<MainManager>();
    auto& th = level.AddComponent<TransformHandler>();
    level.AddComponent<game::FallRescue>();
    mm.pointsToScore = LevelTuning::PointsToScore(mode);
    mm.AiCreateScript = spawner;
    th.AiCreateScript = spawner;

    auto& music = level.AddComponent<eng::AudioSource>();
    music.loop = true;
    music.playOnAwake = false;
    music.volume = 0.45f;
    mm.mainAudioSource = music;
    mm.robotClip = sounds.Clip(SoundBank::kRobotMusic);
    mm.carClip = sounds.Clip(SoundBank::kCarMusic);
    mm.busClip = sounds.Clip(SoundBank::kBusMusic);
    mm.spaceShipClip = sounds.Clip(SoundBank::kSpaceShipMusic);
    eng::GameObject& boom = eng::GameObject::Create("ExplosionSound", level.transform());
    auto& explosion = boom.AddComponent<eng::AudioSource>();
    explosion.playOnAwake = false;
    explosion.clip = sounds.Clip(SoundBank::kExplosion);
    mm.explosionSound = explosion;

    BuildLevelForms(mm, th, character, places.spawn);
    BuildLevelHud(mm, th, mode);
    BuildDrivingSettings(mm, th);
    BuildAirCanvases(mm, th);
    BuildAirExtras(mm, th, places.spawn, character);
    BuildEnemyJets(mm, places.spawn, mode, game::MainMenuManager::LevelNum);
    // The robot's powers and every character's buttons for them; MainManager's Start then shows
    // the buttons of the character played.
    auto* follow = mm.robotCam ? mm.robotCam->GetComponent<character::FollowCamera>() : nullptr;
    game::PowersHandler& powers = EquipRobotPowers(*mm.Robot, mm, follow);
    BuildPowerButtons(mm, powers);
    EquipRobotWeapons(mm, powers);
    BuildRefillPopups(mm, character);

    const ModeProfile& profile = ProfileOf(mode);
    TrafficTuning streets;
    streets.maxVehicles = profile.maxVehicles;
    streets.maxHumans = profile.maxHumans;
    streets.carEvery = profile.carEvery;
    BuildCityTraffic({aiManager, spawner, mm, city, places.spawn, places.posts, game::MainMenuManager::LevelNum, streets,
                      LevelTuning::EnemyCars(game::MainMenuManager::LevelNum, mode)});
    BuildTutorialArea(mm, places.tutorialSpot);
    mm.RobotCreateAiScript = spawner;

    eng::GameObject& enemies = eng::GameObject::Create("Enemies");
    const int levelNum = game::MainMenuManager::LevelNum;
    PlaceEnemyRobots(enemies.transform(),
                     PlanEnemyGroups(places.posts, places.spawn, {places.tutorialSpot}, levelNum, mode), mode, levelNum);
    PlaceDroids(PlanDroidPosts(places.droidSpots, places.spawn, {places.tutorialSpot}, mode, levelNum));
    // Play starts when the sky dive lands (LevelOpening shows this then), or at once without it.
    eng::GameObject& start = eng::GameObject::Create("LevelStart");
    start.AddComponent<LevelStart>().openedBySkyDive = !skipLevelOpening && !game::GameEnable::TutorialPending();
    if (!skipLevelOpening) {
        BuildLevelOpening({mm, th, spawner, city, places.spawn, character, start, &enemies});
        // After the landing the objective window holds the fight until START. (Runs without the
        // opening are tests of the level itself, which start at once.)
        if (!game::GameEnable::TutorialPending() && mm.objectivePanel)
            mm.objectivePanel->AddComponent<game::ObjectiveHold>();
    }
    // The set pieces round the fight: missions, the desert, the boards and the minimap.
    if (const CityMap* plan = city ? city->GetComponent<CityMap>() : nullptr; plan && plan->layout) {
        // The scene is still being built, so nothing can be found by name yet: the score block
        // sits on the HUD canvas that carries the hotkeys.
        eng::Transform* hud = mm.scorePanel ? mm.scorePanel->transform().parent() : nullptr;
        eng::Ref<LevelHotkeys> keys(hud ? hud->gameObject().GetComponent<LevelHotkeys>() : nullptr);
        BuildLevelSetPieces({mm, th, spawner, *plan->layout, places.spawn, character, &start.transform(),
                             [keys](eng::GameObject& button, const std::string& key) {
                                 if (keys) keys->Bind(button, key);
                             },
                             YardOnMap(places.tutorialSpot)});
        BuildFailedTip(mm);
    }
}

}  // namespace

void RegisterLevelScene() {
    eng::SceneManager::RegisterScene(game::GameScenes::Level, game::GameScenes::LevelIndex, [](eng::SceneBuild& build) {
        auto city = CityBuilder::Create();
        auto places = std::make_shared<Places>(PlanPlaces(*city->layout()));
        build.Step(BuildSkyAndSun);
        city->AddSteps(build);
        build.Step([places, city] { BuildLevel(*places, city->root()); });
        build.Step([places, city] { PlaceCityPickups(PlanCityPickups(*city->layout(), places->spawn)); });
        build.Step([places] { PlaceSkyFlyers(places->spawn); });
        // Last, so everything above keeps the order it is built in.
        build.Step([places, city] {
            BuildSceneBehaviours(*city->layout(), places->spawn, game::PlayerSelection::selectedPlayerIndex);
        });
    });
}

}  // namespace content
