// Which behaviour classes the game's scenes hold, read from the scenes themselves as a player
// meets them: a first launch (the splash, the menu, the controls tutorial), then a level of every
// mode played for some seconds by real input — the level scene for modes 0, 1 and 3–8, the
// highway scene for mode 2 — with the forms switched, the guns fired, every character's powers
// used near an enemy and the helicopter taken up among the dragons, so that what templates and
// copies bring into play counts too. Every class of the game's design
// must turn up in the scene it belongs in; the output lists, per scene, how many classes it held
// and each class that is missing with the scene it belongs in.
#include "RealInputSession.h"

#include "content/highway/HighwayScene.h"
#include "content/level/LevelScene.h"
#include "engine/core/ClassName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCensus.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameScenes.h"
#include "game/combat/PowersHandler.h"
#include "game/behaviours/ExtentionObject.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using game::MainManager;
using game::playerstate;
using game::TransformHandler;

constexpr const char* kSplash = game::GameScenes::Splash;
constexpr const char* kMenu = game::GameScenes::Menu;
constexpr const char* kLevel = game::GameScenes::Level;
constexpr const char* kHighway = game::GameScenes::Highway;
/// The objects that survive every scene load (the ad manager, the reward calendar ...).
constexpr const char* kKept = "DontDestroyOnLoad";

/// A behaviour class of the game and the scenes it may live in (most have exactly one).
struct Home {
    const char* className;  ///< the readable class name; "ns::Name" where two namespaces share a name
    std::vector<const char*> scenes;
};

// The game's behaviour classes by the scene the design puts them in: the splash screen; the
// menu (main menu, modes and levels with their pages and career bar, character selection and
// store, spin wheel, daily rewards, the pop-ups); what survives every load (the ad manager, the
// reward calendar and countdown prize, the routine host); the level scene for everything else,
// the drive-time reward ladder and the rating panel included.
const std::vector<Home>& Homes() {
    static const std::vector<Home> homes = {
        // splash
        {"SplashScreen", {kSplash}},
        // survives every scene load
        {"AdsManager", {kKept}},
        {"DailyRewards", {kKept}},
        {"TimedRewards", {kKept}},
        {"ExtentionObject", {kKept}},
        // menu: main menu, modes, level grid, level pages and career bar
        {"MainMenuManager", {kMenu}},
        {"StartGame", {kMenu}},
        {"ContentHandler", {kMenu}},
        {"ModesProgressManager", {kMenu}},
        // menu: character selection and store
        {"PlayerSelection", {kMenu}},
        {"PlayerSelectionEvents", {kMenu}},
        {"PlayerSelection_cutSceneScript", {kMenu}},
        {"PlayerSkinHandler", {kMenu}},
        {"PlayerStoreHandler", {kMenu}},
        {"CarStoreHandler", {kMenu}},
        {"FlyingCarStoreHandler", {kMenu}},
        {"JetAnimStoreHandler", {kMenu}},
        {"OnObjectClick", {kMenu}},
        {"ShopHandler", {kMenu}},
        {"StoreManager", {kMenu}},
        {"StoreBusHandler", {kMenu}},
        {"StoreCarHandler", {kMenu}},
        {"StoreFlyingCarHandler", {kMenu}},
        {"StoreHeliHandler", {kMenu}},
        {"StoreRobotHandler", {kMenu}},
        {"StoreSpaceShipHandler", {kMenu}},
        {"topBAr", {kMenu}},
        {"TutorialPanel", {kMenu}},
        // the typewriter captions serve the menu's character scene and the level's cutscenes
        {"SingleCharacotrDisplay", {kMenu, kLevel}},
        // menu: spin wheel, daily rewards, pop-ups
        {"SpinWheel", {kMenu}},
        {"DailyRewardUI", {kMenu}},
        {"DailyRewardsInterface", {kMenu}},
        {"TimedRewardsInterface", {kMenu}},
        {"PopUpManager", {kMenu}},
        // the cross-promotion icon may sit on any screen
        {"IconAdScrpt", {kMenu, kLevel}},
        // level: start, HUD, end, tutorials, cutscenes, missions and triggers
        {"MainManager", {kLevel}},
        {"CompletePanel", {kLevel}},
        {"gameOverScript", {kLevel}},
        {"GameEnable", {kLevel}},
        {"CutSceneHandler", {kLevel}},
        {"CutSceneEvents", {kLevel}},
        {"CutSceneEvent", {kLevel}},
        {"CutScene_Script", {kLevel}},
        {"DisablePointer", {kLevel}},
        {"PlayingText", {kLevel}},
        {"GetMissionScript", {kLevel}},
        {"TriggerHandler", {kLevel}},
        {"HandleMapIcons", {kLevel}},
        {"MissionAssign", {kLevel}},
        {"LevelController", {kLevel}},
        {"LevelManager", {kLevel}},
        // level: forms, cameras, driving, vehicle extras, drone
        {"TransformHandler", {kLevel}},
        {"TransformAnimationHandler", {kLevel}},
        {"EnablePlayerBus", {kLevel}},
        {"CameraLockHandler", {kLevel}},
        {"FallCamHandler", {kLevel}},
        {"SensitivityHandler", {kLevel}},
        {"NitroCustom", {kLevel}},
        {"NitroCustomAirPlane", {kLevel}},
        {"BrakeSoundHandler", {kLevel}},
        {"FlyingCarWingsRotationCustom", {kLevel}},
        {"AeroPlaneResetCustom", {kLevel}},
        {"wheelRotation", {kLevel}},
        {"CustomControllerDrone", {kLevel}},
        {"DroneMovement", {kLevel}},
        {"DroneCamera", {kLevel}},
        {"DronePropelers", {kLevel}},
        // level: powers, weapons, pickups, grabbing, tornado, power effects
        {"PowersHandler", {kLevel}},
        {"Kick", {kLevel}},
        {"EquipWeapon", {kLevel}},
        {"WeaponSelectorTPS", {kLevel}},
        {"LaserScript", {kLevel}},
        {"Pick", {kLevel}},
        {"Tornado", {kLevel}},
        {"HealthPortalScript", {kLevel}},
        {"PowerEffectEvents", {kLevel}},
        {"PowerForceCurves", {kLevel}},
        {"Effects", {kLevel}},
        {"game::Explosion", {kLevel}},
        {"PlayerParticleCollision", {kLevel}},
        {"particleCollisionScript", {kLevel}},
        {"particleHandler", {kLevel}},
        {"AnimationEventHandler", {kLevel}},
        {"ColorLerp", {kLevel}},
        {"EnableDanceAnimation", {kLevel}},
        {"LookAtScript", {kLevel}},
        {"RootMotionScript", {kLevel}},
        {"playLightingAura", {kLevel}},
        // level: enemy robots, droids, projectiles, enemy cars, dragons, flyers, damage, spawner
        {"RobotEnemyAI", {kLevel}},
        {"RobotEnemyAICustom", {kLevel}},
        {"TranslateTowardsRobot", {kLevel}},
        {"TransformEnemyToDog", {kLevel}},
        {"AI", {kLevel}},
        {"AIActivator", {kLevel}},
        {"AIBehaviour", {kLevel}},
        {"AISight", {kLevel}},
        {"game::Health", {kLevel}},
        {"DroidHealth", {kLevel}},
        {"ComponentHealth", {kLevel}},
        {"DroidDestroyer", {kLevel}},
        {"MovementMotor", {kLevel}},
        {"FreeMovementMotor", {kLevel}},
        {"WheelerMovementMotor", {kLevel}},
        {"HoverMovementMotor", {kLevel}},
        {"WheelerAttackMoveController", {kLevel}},
        {"HoverAttackMoveController", {kLevel}},
        {"StaticAttackController", {kLevel}},
        {"StaticReturnController", {kLevel}},
        {"ReturnMoveController", {kLevel}},
        {"WeaponAI", {kLevel}},
        {"ProjectileWeaponAI", {kLevel}},
        {"Projectile", {kLevel}},
        {"ProjectileTargetable", {kLevel}},
        {"ParticleSystemController", {kLevel}},
        {"EnemyCar", {kLevel}},
        {"CarDestructionScript", {kLevel}},
        {"DestroyEnemyOnCollision", {kLevel}},
        {"DragonSpawner", {kLevel}},
        {"DeadDragon", {kLevel}},
        {"DragonNode", {kLevel}},
        {"FlyingEnemy", {kLevel}},
        {"fly", {kLevel}},
        {"DamageManager", {kLevel}},
        {"AIContoller", {kLevel}},
        {"CreateAI", {kLevel}},
        // level: desert, sky dive, boards, space
        {"DesertGameManager", {kLevel}},
        {"DesertIntroManager", {kLevel}},
        {"TeleportPortalHandler", {kLevel}},
        {"TeleportationEnabler", {kLevel}},
        {"SkyDiveManager", {kLevel}},
        {"TriggerHandlerSkyDive", {kLevel}},
        {"SkateBoarder", {kLevel}},
        {"SpaceBattle", {kLevel}},
        {"SpaceFallManager", {kLevel}},
        // level: the drive-time reward ladder, the rating panel, the reward pop-ups and offers
        {"SlidersHandler", {kLevel}},
        {"Rate_Us_script", {kLevel}},
        {"DoubleRewardOffer", {kLevel}},
        {"RewardedInterstitialHandler", {kLevel}},
        // level: the small scene behaviours
        {"EnableAfterDelay", {kLevel}},
        {"EnableMe", {kLevel}},
        {"HideAfterDelay", {kLevel}},
        {"RemoveParentCustom", {kLevel}},
        {"DestroyParent", {kLevel}},
        {"Rotate", {kLevel}},
        {"RotatorX", {kLevel}},
        {"RotationScript", {kLevel}},
        {"RotateObject", {kLevel}},
        {"MoveObjectCustom", {kLevel}},
        {"MoveDownward", {kLevel}},
        {"doorSoundHandler", {kLevel}},
        {"DistanceCleanup", {kLevel}},
    };
    return homes;
}

/// The names a scene's census answers to: for each class noted, its readable and qualified
/// names and those of every class it derives from (a subclass on an object is an instance of
/// its bases too), each mapped to the class actually seen.
std::map<std::string, std::set<std::string>> NamesIn(const std::vector<const std::type_info*>& types) {
    std::map<std::string, std::set<std::string>> names;
    for (const std::type_info* t : types) {
        const std::string seen = eng::ReadableClassName(*t);
        std::vector<const std::type_info*> all = eng::BaseClassesOf(*t);
        all.insert(all.begin(), t);
        for (const std::type_info* a : all) {
            names[eng::ReadableClassName(*a)].insert(seen);
            names[eng::QualifiedClassName(*a)].insert(seen);
        }
    }
    return names;
}

std::string WithoutNamespace(const std::string& name) {
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string Join(const std::vector<const char*>& parts, const char* glue) {
    std::string out;
    for (const char* p : parts) out += (out.empty() ? "" : glue) + std::string(p);
    return out;
}

class SceneCensusPlay : public e2e::RealSessionTest {
protected:
    void SetUp() override {
        RealSessionTest::SetUp();
        content::RegisterHighwayScene();
        SetDrawing(false);
    }
    void TearDown() override {
        content::skipLevelOpening = false;
        RealSessionTest::TearDown();
    }

    /// Clicks `path` once it shows, within `seconds`; false when it never did.
    bool ClickWhenShown(const std::string& path, double seconds) {
        if (!RunUntil([&] { return Active(path); }, seconds)) return false;
        RunFor(0.2);
        return Click(path);
    }

    /// Switches by `key` to `form` when `control` shows, waits for the new body (at most a few
    /// seconds), then drives or walks ahead with the guns held for a moment.
    void SwitchAndFire(const char* key, const char* control, playerstate form) {
        if (!Playing() || !Active(control)) return;
        PressKey(key);
        RunUntil([form] {
            const TransformHandler* th = TransformHandler::instance;
            const eng::GameObject* body = th ? th->BodyOf(form) : nullptr;
            return th && th->currentState == form && body && body->activeInHierarchy();
        }, 4.0);
        HoldOnly({"w", "left ctrl"});
        RunFor(0.4);
        HoldOnly({});
    }

    /// A player's first seconds in the level scene: with `everyForm`, each form the robot's
    /// canvas offers, by its key, with the guns fired in it; the guns fired ahead; in the
    /// air (`climb`) a climb; on foot, with `everyPower`, every power by its number key beside the
    /// nearest enemy.
    void PlayAFewSeconds(bool everyForm, bool everyPower, bool climb) {
        if (everyForm) {
            SwitchAndFire("c", "RobotCanvas/Controls/ToCar", playerstate::car);
            SwitchAndFire("r", "CarCanvas/ToRobot", playerstate::robot);
            SwitchAndFire("b", "RobotCanvas/Controls/ToBus", playerstate::bus);
            SwitchAndFire("r", "CarCanvas/ToRobot", playerstate::robot);
        }
        TransformHandler* th = TransformHandler::instance;
        const bool onFoot = th && th->Robot && th->Robot->activeInHierarchy();
        HoldOnly({"w", "left ctrl"});
        RunFor(0.5);
        if (climb) {
            // Up where the sky's spawner sends its dragons, then long enough for the first.
            HoldOnly({"w", "t", "left ctrl"});
            RunUntil([th] {
                const eng::GameObject* body = th ? th->BodyOf(th->currentState) : nullptr;
                return body && body->transform().position().y > 60.0f;
            }, 10.0);
            HoldOnly({"w", "left ctrl"});
            RunFor(3.5);
        }
        HoldOnly({});
        if (!Playing() || !onFoot || !everyPower) return;
        // The set-up puts the robot near an enemy, out of its punches' reach (a punch cuts a
        // power short), and keeps the level from being won before every power is used.
        if (eng::GameObject* enemy = NearestEnemyTo(th->Robot->transform().position())) {
            th->Robot->transform().SetPosition(enemy->transform().position() + eng::Vec3{12, 0.5f, 0});
            eng::Physics::SyncTransforms();
        }
        MainManager::instance->pointsToScore.assign(MainManager::instance->pointsToScore.size(), 1 << 30);
        const size_t powers = PowerButtons().size();
        const auto* handler = th->Robot->GetComponent<game::PowersHandler>();
        for (size_t i = 1; i <= powers && Playing(); ++i) {
            PressKey(std::to_string(i));
            // A power pressed while another plays is ignored: each plays out before the next.
            RunFor(0.15);
            RunUntil([handler] { return !handler || !handler->isPerformingPower; }, 3.0);
        }
        HoldOnly({});
    }
    /// The power buttons of the character played.
    static const std::vector<eng::Ref<eng::GameObject>>& PowerButtons() {
        const MainManager& mm = *MainManager::instance;
        const std::vector<eng::Ref<eng::GameObject>>* groups[] = {&mm.powerBtns_Player1, &mm.powerBtns_Player2,
                                                                   &mm.powerBtns_Player3, &mm.powerBtns_Player4,
                                                                   &mm.powerBtns_Player5};
        return *groups[std::clamp(game::PlayerSelection::selectedPlayerIndex, 0, 4)];
    }
    static bool Playing() {
        const MainManager* mm = MainManager::instance;
        return mm && !mm->isFailed && !mm->isWon;
    }

    /// Level `level` of `mode` for `character`, opened as the menu opens it, played for a few seconds.
    void PlayMode(int mode, int level, int character, bool everyForm, bool everyPower, bool climb) {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::PlayerSelection::selectedPlayerIndex = character;
        game::MainMenuManager::modeIndex = mode;
        game::MainMenuManager::LevelNum = level;
        content::skipLevelOpening = true;  // a minute of flight; the scene builds the opening's objects anyway
        eng::SceneManager::LoadScene(kLevel);
        RunFor(0.1);
        ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0)) << "mode " << mode;
        if (ClickWhenShown("PanelCanvas/objectivePanel/Card/StartButton", 10.0))
            PlayAFewSeconds(everyForm, everyPower, climb);
        else
            ADD_FAILURE() << "mode " << mode << ": the objective window never showed";
    }

    /// The highway run of mode 2, GAS held and the lanes changed for a few seconds.
    void PlayHighway() {
        eng::SceneManager::LoadScene(kHighway);
        RunFor(0.5);
        EXPECT_EQ(SceneName(), kHighway);
        for (const char* key : {"w", "a", "d", "w"}) HoldKey(key, 1.0);
    }

    static std::string CountsLine(eng::SceneCensus& census) {
        std::string line = "classes per scene:";
        for (const std::string& scene : census.SceneNames())
            line += " " + scene + " " + std::to_string(census.ClassesOf(scene).size()) + ",";
        line.pop_back();
        return line;
    }
};

TEST_F(SceneCensusPlay, EveryBehaviourOfTheGameTurnsUpInTheSceneItBelongsIn) {
    eng::SceneCensus& census = engine->census();
    game::ExtentionObject::EnsureCreated();  // what the app makes at its start, before any scene

    // A first launch: the splash loads the menu, which sends a new player into the tutorial.
    eng::SceneManager::LoadScene(kSplash);
    ASSERT_TRUE(RunUntil([] { return SceneName() == kLevel && MainManager::instance; }, 20.0))
        << "a first launch did not reach the tutorial; scene " << SceneName();
    HoldKey("left ctrl", 1.0);
    HoldKey("d", 1.0);
    // A level of every mode the menu can open: each character's powers used once on foot (the
    // robot set beside an enemy), the forms switched once, later levels for what they add (enemy
    // cars from level 3), and the helicopter taken up to where dragons fly.
    struct Visit {
        int mode, level, character;
        bool everyForm, everyPower, climb;
    };
    const Visit visits[] = {
        {0, 0, 0, true, true, false},   {1, 1, 1, false, false, false}, {3, 3, 1, false, true, false},
        {4, 4, 2, false, true, false},  {5, 5, 3, false, true, false},  {6, 6, 4, false, true, false},
        {7, 7, 0, false, false, false}, {8, 8, 2, false, false, true},
    };
    for (const Visit& v : visits) {
        ASSERT_NO_FATAL_FAILURE(PlayMode(v.mode, v.level, v.character, v.everyForm, v.everyPower, v.climb));
    }
    // Mode 2 is the highway racing game, a scene of its own.
    ASSERT_NO_FATAL_FAILURE(PlayHighway());
    // The menu again, as a returning player sees it, then the census of what survived.
    eng::SceneManager::LoadScene(kMenu);
    ASSERT_TRUE(RunUntil([] { return SceneName() == kMenu && Active("MainMenu/PlayButton"); }, 10.0));
    const std::set<std::string> kept = eng::ClassesInScene(engine->persistentScene());

    // The census must have seen everything the scene's trees hold now (it notes every attach).
    for (const std::string& c : eng::ClassesInScene(eng::SceneManager::GetActiveScene()))
        EXPECT_TRUE(census.ClassesOf(kMenu).count(c)) << c << " is in the menu's objects but not in its census";
    for (const std::string& c : kept)
        EXPECT_TRUE(census.ClassesOf(kKept).count(c)) << c << " survives loads but is not in the census of " << kKept;

    std::printf("%s\n", CountsLine(census).c_str());
    std::map<std::string, std::map<std::string, std::set<std::string>>> names;
    for (const std::string& scene : census.SceneNames()) names[scene] = NamesIn(census.TypesOf(scene));
    std::vector<std::string> missing, elsewhere, throughSubclasses;
    for (const Home& home : Homes()) {
        bool atHome = false;
        for (const char* scene : home.scenes) {
            auto it = names[scene].find(home.className);
            if (it == names[scene].end()) continue;
            atHome = true;
            if (!it->second.count(WithoutNamespace(home.className)))
                throughSubclasses.push_back(std::string(home.className) + " in " + scene + " (as " + *it->second.begin() + ")");
        }
        if (atHome) continue;
        std::vector<std::string> found;
        for (const auto& [scene, n] : names)
            if (n.count(home.className)) found.push_back(scene);
        const std::string line = std::string(home.className) + " belongs in " + Join(home.scenes, " or ");
        if (found.empty()) {
            missing.push_back(line);
        } else {
            std::string where;
            for (const std::string& s : found) where += (where.empty() ? "" : ", ") + s;
            elsewhere.push_back(line + ", found only in " + where);
        }
    }
    for (const std::string& s : throughSubclasses) std::printf("present through a subclass: %s\n", s.c_str());
    std::string report;
    for (const std::string& m : missing) report += "\n  in no scene: " + m;
    for (const std::string& e : elsewhere) report += "\n  not in its scene: " + e;
    EXPECT_TRUE(missing.empty() && elsewhere.empty()) << missing.size() << " classes in no scene, " << elsewhere.size()
                                                      << " outside their scene:" << report;
}

}  // namespace
