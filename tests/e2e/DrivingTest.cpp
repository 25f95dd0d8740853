// Driving as a player does, with SDL events pushed into the real queue of a windowed engine: the
// car and the buses drive by keys, the gamepad and the on-screen pedals held by the mouse or a
// finger, from where the sky dive lands and wherever else the player is; and every place a switch
// puts a vehicle has its four wheels on the ground, upright.
#include "RealInput.h"

#include "content/city/CityMap.h"
#include "content/city/Layers.h"
#include "content/combat/EnemyRobots.h"
#include "content/level/HealthBarsFocus.h"
#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamagePack.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/NitroCustom.h"
#include "game/transform/SensitivityHandler.h"
#include "game/transform/TransformHandler.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/ExhaustFlame.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleSettings.h"
#include "packages/vehicle/CarController.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

namespace {

using game::playerstate;
using game::TransformHandler;

constexpr uint32_t kGroundMask = content::Layers::Mask(content::Layers::Ground);

class Driving : public e2e::RealInputTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        RealInputTest::TearDown();
    }

    /// A returning player's level: the aeroplane, the dive, the landing, START clicked.
    void PlayFromTheSkyDive() {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
        SetDrawing(false);  // the fall is long; the picture is only needed on the ground
        eng::SceneManager::LoadScene("GamePlayBackUp");
        ASSERT_TRUE(RunUntil([] { return Active("AirplaneCanvas/BoostButton"); }, 10.0));
        ASSERT_TRUE(Click("AirplaneCanvas/BoostButton"));
        ASSERT_TRUE(RunUntil(
            [] { return game::SkyDiveManager::instance && game::SkyDiveManager::instance->phase() == game::SkyDivePhase::LevelRunning; },
            90.0))
            << "the dive never landed";
        ClickStart();
    }
    /// The level without its opening, robot on the landing plaza.
    void PlayWithoutTheOpening() {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        content::skipLevelOpening = true;
        SetDrawing(false);
        eng::SceneManager::LoadScene("GamePlayBackUp");
        ASSERT_TRUE(RunUntil([] { return game::MainManager::instance != nullptr; }, 20.0));
        // The drives run down enemies and traffic; a level won midway would stop the clock.
        game::MainManager::instance->pointsToScore.assign(12, 1000000);
        ClickStart();
    }
    void ClickStart() {
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
        RunFor(0.3);
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
        ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0)) << "no robot controls after START";
    }

    static TransformHandler& Forms() { return *TransformHandler::instance; }
    static eng::GameObject& Body() { return *Forms().BodyOf(Forms().currentState); }
    static vehicle::CarController& Drive() { return *Body().GetComponent<vehicle::CarController>(); }
    static eng::Vec3 At() { return Body().transform().position(); }
    static float Flat(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    /// Presses the switch key and waits for the effect to end and the vehicle to settle.
    bool SwitchBy(const std::string& key, playerstate to) {
        PressKey(key);
        const bool done = RunUntil(
            [to] {
                const eng::GameObject* b = Forms().BodyOf(to);
                return Forms().currentState == to && b && b->activeInHierarchy() && Active("CarCanvas/Gas");
            },
            6.0);
        RunFor(1.0);
        return done;
    }
    bool BackToRobot() {
        PressKey("r");
        return RunUntil([] { return Forms().Robot->activeInHierarchy() && Active("RobotCanvas/Controls/ToCar"); }, 6.0);
    }
    /// The player carried by hand: the robot stands at `p` (on the ground there).
    static void PutRobotAt(eng::Vec3 p) {
        eng::RaycastHit hit;
        if (eng::Physics::Raycast(p + eng::Vec3{0, 20, 0}, {0, -1, 0}, hit, 40.0f, kGroundMask)) p.y = hit.point.y + 0.1f;
        Forms().Robot->transform().SetPosition(p);
        eng::Physics::SyncTransforms();
    }
    /// Every wheel touches the ground and the body stands upright; `why` says otherwise.
    static bool OnItsWheels(std::string& why) {
        const vehicle::CarController& car = Drive();
        int grounded = 0;
        for (const vehicle::CarWheel& w : car.wheels()) grounded += w.collider->isGrounded() ? 1 : 0;
        const float up = Body().transform().up().y;
        why = std::to_string(grounded) + " of 4 wheels grounded, up.y " + std::to_string(up) + ", y " +
              std::to_string(At().y);
        return grounded == 4 && up > 0.98f;
    }
    /// The nearest north-south road's right lane, beside the player.
    static eng::Vec3 RoadBeside(eng::Vec3 p) {
        const content::CityTuning& t = content::CityMap::Find()->layout->tuning;
        float best = 1e9f;
        for (int i = 0; i <= t.blocksPerSide; ++i)
            if (std::fabs(t.RoadLine(i) - p.x) < std::fabs(best - p.x)) best = t.RoadLine(i);
        return {best + t.laneWidth * 0.5f, p.y, p.z};
    }
};

TEST_F(Driving, FromTheSkyDiveLandingWDrivesTheCarDownTheRoadAndTheBusDrivesToo) {
    PlayFromTheSkyDive();
    const eng::Vec3 landing = Forms().Robot->transform().position();
    ASSERT_LT(landing.y, 5.0f) << "the robot landed on the city";

    // Right where the dive put the player, the car comes down on its wheels and drives.
    ASSERT_TRUE(Click("RobotCanvas/Controls/ToCar"));
    ASSERT_TRUE(RunUntil([] { return Forms().Car->activeInHierarchy(); }, 6.0));
    RunFor(1.0);
    std::string why;
    EXPECT_TRUE(OnItsWheels(why)) << "at the landing: " << why;
    Screenshot("driving-car-at-landing");
    eng::Vec3 from = At();
    HoldKey("w", 2.0);
    EXPECT_GT(Flat(At(), from), 6.0f) << "W did not drive the car away from the landing";

    // On the road beside it, five seconds of W take the car more than 50 m down that road.
    ASSERT_TRUE(BackToRobot());
    const eng::Vec3 lane = RoadBeside(landing);
    PutRobotAt(lane);
    Forms().Car->transform().SetRotation(eng::Quat(1, 0, 0, 0));  // the car kept its heading: north
    ASSERT_TRUE(SwitchBy("c", playerstate::car));
    EXPECT_TRUE(OnItsWheels(why)) << "on the road: " << why;
    from = At();
    HoldKey("w", 5.0);
    const eng::Vec3 to = At();
    EXPECT_GT(to.z - from.z, 50.0f) << "W drove " << Flat(to, from) << " m in 5 s";
    EXPECT_LT(std::fabs(to.x - lane.x), 5.0f) << "the car left its road";
    EXPECT_TRUE(OnItsWheels(why)) << "after the drive: " << why;
    Screenshot("driving-car-on-road");

    // The character's bus, from the same road.
    ASSERT_TRUE(BackToRobot());
    PutRobotAt(lane);
    ASSERT_TRUE(SwitchBy("b", playerstate::bus));
    EXPECT_TRUE(OnItsWheels(why)) << "the bus: " << why;
    from = At();
    HoldKey("up", 5.0);
    EXPECT_GT(Flat(At(), from), 30.0f) << "the bus did not drive by the Up arrow";
    Screenshot("driving-bus-on-road");
}

TEST_F(Driving, EveryInputDrivesEveryGroundBody) {
    PlayWithoutTheOpening();
    const eng::Vec3 lane = RoadBeside(Forms().Robot->transform().position());
    std::string noPad;
    const bool pad = AttachGamepad(&noPad);
    if (!pad) std::printf("driving by gamepad not tried: %s\n", noPad.c_str());
    // Each way a player may drive, on a body of its own; every character's bus takes a turn.
    struct Case {
        const char* how;
        int bus;  // -1: the car
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        {"W", -1, [this](bool on) { on ? KeyDown("w") : KeyUp("w"); }},
        {"Up arrow", 0, [this](bool on) { on ? KeyDown("up") : KeyUp("up"); }},
        {"GAS held by the mouse", -1,
         [this](bool on) {
             if (on) MouseMoveTo(DrawnRect("CarCanvas/Gas").center()), Tick();
             on ? MouseButtonDown() : MouseButtonUp();
         }},
        {"GAS held by a finger", 1,
         [this](bool on) {
             on ? FingerDown(7, DrawnRect("CarCanvas/Gas").center()) : FingerUp(7, DrawnRect("CarCanvas/Gas").center());
         }},
        {"gamepad stick", 2, [this](bool on) { GamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, on ? -1.0f : 0.0f); }},
        {"gamepad right trigger", 3, [this](bool on) { GamepadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, on ? 1.0f : -1.0f); }},
        {"W", 4, [this](bool on) { on ? KeyDown("w") : KeyUp("w"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.bus < 0 ? " in the car" : " in bus " + std::to_string(c.bus)));
        if (!pad && std::string(c.how).rfind("gamepad", 0) == 0) continue;
        PutRobotAt(lane);
        if (c.bus >= 0) {
            game::PlayerSelection::selectedPlayerIndex = c.bus;
            game::MainManager::instance->Bus[c.bus]->transform().SetRotation(eng::Quat(1, 0, 0, 0));
            ASSERT_TRUE(SwitchBy("b", playerstate::bus));
        } else {
            Forms().Car->transform().SetRotation(eng::Quat(1, 0, 0, 0));
            ASSERT_TRUE(SwitchBy("c", playerstate::car));
        }
        const eng::Vec3 from = At();
        c.hold(true);
        RunFor(3.0);
        c.hold(false);
        Tick();
        EXPECT_GT(At().z - from.z, 10.0f) << "drove " << Flat(At(), from) << " m in 3 s";
        ASSERT_TRUE(BackToRobot());
    }

    // Steering and the handbrake: D turns right, Space stops the wheels faster than coasting.
    PutRobotAt(lane);
    Forms().Car->transform().SetRotation(eng::Quat(1, 0, 0, 0));
    ASSERT_TRUE(SwitchBy("c", playerstate::car));
    KeyDown("w");
    RunFor(2.0);
    KeyDown("d");
    RunFor(0.8);
    KeyUp("d");
    KeyUp("w");
    Tick();
    EXPECT_GT(Body().transform().forward().x, 0.1f) << "D did not steer right";
    // The on-screen "<" held by the mouse steers back left.
    const float right = Body().transform().forward().x;
    KeyDown("w");
    MouseMoveTo(DrawnRect("CarCanvas/SteerLeft").center());
    Tick();
    MouseButtonDown();
    RunFor(1.0);
    MouseButtonUp();
    KeyUp("w");
    Tick();
    EXPECT_LT(Body().transform().forward().x, right - 0.1f) << "the on-screen < did not steer left";
    const float before = Drive().speed();
    KeyDown("space");
    RunFor(1.0);
    KeyUp("space");
    EXPECT_LT(Drive().speed(), before * 0.7f) << "the handbrake did not slow the car";
    // BRAKE held by the mouse stops it, and held on at rest backs it up.
    MouseMoveTo(DrawnRect("CarCanvas/Brake").center());
    Tick();
    MouseButtonDown();
    EXPECT_TRUE(RunUntil([] { return Drive().forwardVelocity() < 0.5f; }, 3.0)) << "BRAKE did not stop the car";
    RunFor(1.5);
    MouseButtonUp();
    EXPECT_LT(Drive().forwardVelocity(), -0.5f) << "BRAKE held at rest did not reverse";
}

TEST_F(Driving, WDrivesTheCarIntoAWalkingRobotAndShovesItDownTheRoad) {
    PlayWithoutTheOpening();
    // The lane to the car and the robot alone: no traffic comes by.
    game::MainManager::instance->AiCreateScript->SetTraffic(false);
    game::MainManager::instance->DestroyAllCars();
    const eng::Vec3 lane = RoadBeside(Forms().Robot->transform().position());
    PutRobotAt(lane);
    Forms().Car->transform().SetRotation(eng::Quat(1, 0, 0, 0));
    ASSERT_TRUE(SwitchBy("c", playerstate::car));
    // A brawler walking down the lane at the car; it never stops to strike, so it walks until hit.
    eng::GameObject& robot = content::MakeLevelEnemy(content::EnemyKind::Brawler, At() + eng::Vec3{0, 0, 16}, nullptr, 1);
    robot.GetComponent<game::RobotEnemyAICustom>()->AttackDistance = 0.0f;
    auto& body = *robot.GetComponent<eng::Rigidbody>();
    RunFor(1.0);
    ASSERT_FALSE(body.isKinematic()) << "the robot does not walk as a free body";
    const eng::Vec3 from = At();
    const float robotFrom = robot.transform().position().z;
    ASSERT_LT(robotFrom - from.z, 16.0f) << "the robot did not walk towards the car";
    KeyDown("w");
    float hitAt = from.z - 1.0f;
    for (int i = 0; i < 240; ++i) {
        Tick();
        if (hitAt < from.z && body.velocity().z > 1.0f) hitAt = At().z;  // it walked south: now it goes north
    }
    KeyUp("w");
    Tick();
    ASSERT_GE(hitAt, from.z) << "the car never reached the robot";
    EXPECT_GT(At().z - hitAt, 8.0f) << "the car stopped at the robot";
    EXPECT_GT(Drive().speed(), 3.0f) << "the car was still driving";
    EXPECT_GT(robot.transform().position().z - robotFrom, 5.0f) << "the robot was not shoved down the road";
    EXPECT_FALSE(body.isKinematic());
    Screenshot("driving-car-shoves-robot");
}

TEST_F(Driving, EveryPlaceASwitchPutsAVehicleHasItsWheelsOnTheGroundUpright) {
    PlayWithoutTheOpening();
    const content::CityLayout& city = *content::CityMap::Find()->layout;
    const content::CityTuning& t = city.tuning;
    const eng::Vec3 plaza = Forms().Robot->transform().position();
    const content::CityBlock& park = city.blocks[static_cast<size_t>(city.BlocksOf(content::BlockKind::Park).front())];
    const float road = t.RoadLine(2), cross = t.RoadLine(3);
    struct Case {
        const char* place;
        eng::Vec3 at;
        eng::Vec3 oldEuler;  // how the vehicle was left last time
        playerstate body;
    };
    const Case cases[] = {
        {"the landing plaza", plaza, {0, 0, 0}, playerstate::car},
        {"a road", {road + 2, 0, cross + 30}, {0, 90, 0}, playerstate::car},
        {"a crossing", {road, 0, cross}, {0, 45, 0}, playerstate::bus},
        {"the landing plaza", plaza + eng::Vec3{0, 0, 8}, {0, 0, 0}, playerstate::bus},
        {"a sidewalk", {park.kerb.min.x + 2, 0, park.kerb.center().y}, {0, 0, 0}, playerstate::car},
        {"astride the kerb", {park.kerb.min.x, 0, park.kerb.center().y}, {0, 0, 0}, playerstate::bus},
        {"a park lawn", {park.inner.center().x + 10, 0, park.inner.center().y + 10}, {0, 0, 0}, playerstate::car},
        {"outside the city", {t.extent() * 0.5f + 60, 0, 0}, {0, 0, 0}, playerstate::bus},
        {"after standing on its end", {road + 2, 0, cross - 30}, {90, 30, 0}, playerstate::car},
        {"after landing on its roof", {road - 2, 0, cross - 30}, {0, 200, 180}, playerstate::bus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        PutRobotAt(c.at);
        eng::GameObject& body = *Forms().BodyOf(c.body);
        body.transform().SetRotation(eng::QuatFromEuler(c.oldEuler));
        ASSERT_TRUE(SwitchBy(c.body == playerstate::car ? "c" : "b", c.body));
        std::string why;
        EXPECT_TRUE(OnItsWheels(why)) << why;
        EXPECT_LT(Drive().speed(), 1.0f) << "it comes down at rest";
        EXPECT_LT(Flat(At(), c.at), 0.5f) << "where the robot stood";
        if (c.body == playerstate::bus && std::string(c.place) == "the landing plaza") Screenshot("driving-bus-on-plaza");
        ASSERT_TRUE(BackToRobot());
    }
}

// The ground is a thin sheet: a bus switched in against a wall is pressed out of the building and
// can go through it. Whatever goes through is set back on the ground, never left falling.
TEST_F(Driving, ABodyThatLeavesTheWorldThroughTheGroundIsSetBackOnIt) {
    PlayWithoutTheOpening();
    const content::CityLayout& city = *content::CityMap::Find()->layout;
    const content::BuildingPlan& tower = city.buildings.front();
    const eng::Vec3 byTheWall{tower.rect().max.x + 1.0f, 0, tower.center.y};
    PutRobotAt(byTheWall);
    ASSERT_TRUE(SwitchBy("b", playerstate::bus));
    RunFor(3.0);
    EXPECT_GT(At().y, -1.0f) << "the bus switched in against a wall was lost under the ground";
    EXPECT_LT(At().y, 4.0f);
    // Pushed through by hand: the bus, then the robot.
    Body().transform().SetPosition(At() + eng::Vec3{0, -40, 0});
    eng::Physics::SyncTransforms();
    RunFor(1.5);
    std::string why;
    EXPECT_TRUE(OnItsWheels(why)) << "the bus was not set back on its wheels: " << why;
    ASSERT_TRUE(BackToRobot());
    eng::Transform& robot = Forms().Robot->transform();
    robot.SetPosition(robot.position() + eng::Vec3{0, -40, 0});
    eng::Physics::SyncTransforms();
    RunFor(1.5);
    EXPECT_GT(robot.position().y, -1.0f) << "the robot kept falling";
    EXPECT_LT(robot.position().y, 4.0f);
}

TEST_F(Driving, EachFormOffersExactlyTheSwitchesItMayMake) {
    PlayWithoutTheOpening();
    PutRobotAt(RoadBeside(Forms().Robot->transform().position()));
    struct Case {
        playerstate form;
        const char* key;  // how the player got there
        bool toCar, toBus, toRobot;
    };
    for (Case c : {Case{playerstate::robot, "", true, true, false}, Case{playerstate::car, "c", false, false, true},
                   Case{playerstate::bus, "b", false, false, true}}) {
        SCOPED_TRACE(std::string(game::ToString(c.form)));
        if (*c.key) ASSERT_TRUE(SwitchBy(c.key, c.form));
        const struct {
            const char* path;
            const char* key;
            bool offered;
        } switches[] = {{"RobotCanvas/Controls/ToCar", "c", c.toCar},
                        {"RobotCanvas/Controls/ToBus", "b", c.toBus},
                        {"CarCanvas/ToRobot", "r", c.toRobot}};
        for (const auto& sw : switches) {
            EXPECT_EQ(WhyNotClickable(sw.path).empty(), sw.offered) << sw.path << ": " << WhyNotClickable(sw.path);
            if (sw.offered) continue;
            // A key whose button is not shown does nothing.
            PressKey(sw.key);
            RunFor(0.5);
            EXPECT_EQ(Forms().currentState, c.form) << "the hidden " << sw.path << " switched by its key";
            EXPECT_TRUE(Body().activeInHierarchy());
        }
        if (c.form != playerstate::robot) ASSERT_TRUE(BackToRobot());
    }
}

TEST_F(Driving, DamageInEachFormGoesToTheBarTheHudLightsAndTheFailureNamesTheBody) {
    PlayWithoutTheOpening();
    game::MainManager& mm = *game::MainManager::instance;
    eng::GameObject* bars = eng::GameObject::Find("HudCanvas/HealthBars");
    ASSERT_TRUE(bars);
    auto& focus = *bars->GetComponent<content::HealthBarsFocus>();
    auto alphaOf = [](const eng::Ref<eng::Slider>& bar) { return bar->fillRect->GetComponent<eng::Image>()->color.a; };
    // Far from the enemies, so only these hits land.
    const eng::Vec3 away{content::CityMap::Find()->layout->tuning.extent() * 0.5f + 150.0f, 0, 0};
    struct Case {
        playerstate form;
        const char* key;
        const char* hint;
    };
    // The car last: the story goes on in it.
    for (Case c : {Case{playerstate::robot, "", ""}, Case{playerstate::bus, "b", "Hits on your bus cost HEALTH"},
                   Case{playerstate::car, "c", "Hits on your car cost HEALTH"}}) {
        SCOPED_TRACE(std::string(game::ToString(c.form)));
        PutRobotAt(away);
        if (*c.key) ASSERT_TRUE(SwitchBy(c.key, c.form));
        RunFor(2.0);
        EXPECT_TRUE(focus.healthAtRisk() && !focus.vehicleAtRisk()) << "at rest HEALTH is the bar at risk";
        EXPECT_LT(alphaOf(mm.PlayerHealthObj), 0.5f) << "VEHICLE is dimmed";
        const int health = mm.MaxHealthVal;
        const float vehicle = mm.carHealth;
        Body().SendMessage("ApplyDamage", game::DamagePack{10, {}});  // as a round hitting the body
        Tick();
        EXPECT_EQ(mm.MaxHealthVal, health - 10) << "a hit on any body takes the player's health";
        EXPECT_FLOAT_EQ(mm.HealthSlider->value(), static_cast<float>(health - 10));
        EXPECT_FLOAT_EQ(mm.carHealth, vehicle);
        EXPECT_TRUE(focus.healthDraining());
        EXPECT_FLOAT_EQ(alphaOf(mm.HealthSlider), 1.0f);
        EXPECT_LT(alphaOf(mm.PlayerHealthObj), 0.5f);
        EXPECT_EQ(focus.formHint->text, c.hint);
        EXPECT_EQ(focus.formHint->gameObject().activeInHierarchy(), *c.hint != 0);
        if (c.form == playerstate::car) Screenshot("driving-hud-car-hit");
        if (c.form == playerstate::bus) ASSERT_TRUE(BackToRobot());
    }

    // Still in the car: an enemy car's laser takes VEHICLE, which lights while HEALTH dims.
    RunFor(2.0);
    mm.ReducePlayerHealth(5);
    Tick();
    EXPECT_FLOAT_EQ(mm.PlayerHealthObj->value(), 95.0f);
    EXPECT_TRUE(focus.vehicleAtRisk() && !focus.healthAtRisk());
    EXPECT_LT(alphaOf(mm.HealthSlider), 0.5f);
    RunFor(2.0);
    EXPECT_TRUE(focus.healthAtRisk() && !focus.vehicleAtRisk()) << "once VEHICLE stops falling, HEALTH is lit again";

    // The car runs out of HEALTH: the failure card says so, not that the robot went down.
    Body().SendMessage("ApplyDamage", game::DamagePack{mm.MaxHealthVal, {}});
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/failedPanel"); }, 6.0));
    EXPECT_EQ(focus.failedHint->text, "Your car ran out of HEALTH. Try again?");
    Screenshot("driving-failed-in-car");
}

}  // namespace

TEST_F(Driving, ShiftBurnsNitroTheCarGoesFasterTheViewWidensAndTheFlamesBurn) {
    PlayWithoutTheOpening();
    game::MainManager::instance->AiCreateScript->SetTraffic(false);  // an empty road to measure on
    game::MainManager::instance->DestroyAllCars();
    const eng::Vec3 lane = RoadBeside(Forms().Robot->transform().position());
    PutRobotAt(lane);
    ASSERT_TRUE(SwitchBy("c", playerstate::car));
    auto* nitro = game::NitroCustom::instance;
    ASSERT_NE(nitro, nullptr);
    auto* gauge = eng::GameObject::Find("CarCanvas/NitroGauge/Fill")->GetComponent<eng::Image>();
    ASSERT_FLOAT_EQ(gauge->fillAmount, 1.0f) << "a level starts with a full tank";

    // The same stretch of road twice, from rest: once on the gas alone, once with nitro.
    auto run = [&](bool boost) {
        Body().transform().SetPosition(At());
        Drive().rigidbody()->SetVelocity({0, 0, 0});
        RunFor(1.0);
        const eng::Vec3 from = At();
        if (boost) KeyDown("left shift");
        KeyDown("w");
        RunFor(2.5);
        float fov = 0;
        bool burning = false;
        if (boost) {
            Screenshot("driving-nitro");
            fov = Forms().vehicleCam->GetComponent<eng::Camera>()->fieldOfView;
            for (auto* flame : Body().GetComponentsInChildren<vehicle::ExhaustFlame>()) burning = burning || flame->isBurning();
        }
        KeyUp("w");
        if (boost) KeyUp("left shift");
        const float metres = Flat(At(), from);
        Drive().rigidbody()->SetVelocity({0, 0, 0});
        return std::tuple{metres, fov, burning};
    };
    const auto [plain, fov0, burning0] = run(false);
    const auto [boosted, fov, burning] = run(true);
    EXPECT_GT(boosted, plain * 1.15f) << "gas alone " << plain << " m, with nitro " << boosted << " m";
    EXPECT_GT(fov, 70.0f) << "the chase view widens under nitro";
    EXPECT_TRUE(burning) << "the exhaust burns while the boost does";
    EXPECT_LT(gauge->fillAmount, 0.95f);
    EXPECT_GT(gauge->fillAmount, 0.80f) << "2.5 s of boost burn a tenth of the tank";
    RunFor(0.5);
    EXPECT_FALSE(game::NitroCustom::isNitro) << "letting go of SHIFT ends the boost";
    (void)fov0;
    (void)burning0;
}

TEST_F(Driving, TheSettingsPanelOfThePauseScreenSetsTurningAndSwapsTheCarControls) {
    PlayWithoutTheOpening();
    game::MainManager::instance->AiCreateScript->SetTraffic(false);  // an empty road to measure on
    game::MainManager::instance->DestroyAllCars();
    PressKey("escape");
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/pausePanel/Card/Settings"); }, 2.0));
    ASSERT_TRUE(Click("PanelCanvas/pausePanel/Card/Settings"));
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/SettingPanel/Card/Close"); }, 2.0));

    // Drag the slider's handle to the right end: the robot turns faster at once.
    const eng::ScreenRect bar = DrawnRect("PanelCanvas/SettingPanel/Card/Sensitivity");
    MouseMoveTo({bar.min.x + bar.size().x * 0.33f, bar.center().y});
    Tick();
    MouseButtonDown();
    Tick();
    for (int i = 1; i <= 10; ++i) {
        MouseMoveTo({bar.min.x + bar.size().x * (0.33f + 0.07f * static_cast<float>(i)), bar.center().y});
        Tick();
    }
    MouseButtonUp();
    Tick();
    const float chosen = game::SensitivityHandler::rotationVal;
    EXPECT_GT(chosen, 4.5f);
    EXPECT_FLOAT_EQ(Forms().Robot->GetComponent<character::ThirdPersonController>()->freeRotationSpeed, chosen);

    // SWAP SIDES: the steering wheel on the left, pedals kept on the right.
    ASSERT_TRUE(Click("PanelCanvas/SettingPanel/Card/Layout"));
    Tick();
    EXPECT_EQ(game::SensitivityHandler::controlCounter, 1);
    EXPECT_EQ(vehicle::VehicleSettings::Instance().mobileInputMode, vehicle::MobileInputMode::SteeringWheel);
    Screenshot("driving-settings");
    ASSERT_TRUE(Click("PanelCanvas/SettingPanel/Card/Close"));
    Tick();
    PressKey("escape");  // resume
    ASSERT_TRUE(RunUntil([] { return eng::Time::timeScale == 1.0f; }, 2.0));

    ASSERT_TRUE(SwitchBy("c", playerstate::car));
    EXPECT_TRUE(Active("CarCanvas/SteeringWheel"));
    EXPECT_FALSE(Active("CarCanvas/SteerLeft"));
    EXPECT_LT(DrawnRect("CarCanvas/SteeringWheel").center().x, DrawnRect("CarCanvas/Gas").center().x);
    Screenshot("driving-wheel-layout");
    // A second swap mirrors everything: pedals on the left.
    PressKey("escape");
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/pausePanel/Card/Settings"); }, 2.0));
    ASSERT_TRUE(Click("PanelCanvas/pausePanel/Card/Settings"));
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/SettingPanel/Card/Layout"); }, 2.0));
    ASSERT_TRUE(Click("PanelCanvas/SettingPanel/Card/Layout"));
    PressKey("escape");
    PressKey("escape");
    ASSERT_TRUE(RunUntil([] { return eng::Time::timeScale == 1.0f && Active("CarCanvas/SteerLeft"); }, 2.0));
    EXPECT_LT(DrawnRect("CarCanvas/Gas").center().x, DrawnRect("CarCanvas/SteerLeft").center().x);
    // And the pedals still drive.
    const eng::Vec3 from = At();
    HoldKey("w", 1.5);
    EXPECT_GT(Flat(At(), from), 3.0f);
}

TEST_F(Driving, LowHealthOffersAVideoBesideTheFightThatPaysEightyWhenWatchedToTheEnd) {
    auto demo = std::make_shared<ads::DemoAdNetwork>();
    ads::AdSystem::Get().SetNetworks(demo, demo);
    eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    PlayWithoutTheOpening();
    RunFor(2.0);  // the videos load
    game::MainManager& mm = *game::MainManager::instance;
    mm.MaxHealthVal = 200;  // as if the enemy robots had nearly won
    mm.updatedplayerhealth();
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/videoPanel/Watch"); }, 2.0)) << "no offer at 200 of 1000";
    EXPECT_EQ(eng::Time::timeScale, 1.0f) << "the fight goes on while the offer shows";
    Screenshot("driving-health-offer");
    RunFor(1.0);  // the player reads the offer
    ASSERT_TRUE(Click("PanelCanvas/videoPanel/Watch"));
    EXPECT_FALSE(Active("PanelCanvas/videoPanel/Watch"));
    ASSERT_TRUE(RunUntil([] { return Active("DemoAds/FullScreen/CloseButton"); }, 20.0)) << "no video showed";
    ASSERT_TRUE(RunUntil(
        [] {
            const eng::GameObject* t = eng::GameObject::Find("DemoAds/FullScreen/Countdown");
            return t && t->GetComponent<eng::Text>()->text == "Reward earned";
        },
        20.0));
    ASSERT_TRUE(Click("DemoAds/FullScreen/CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return mm.MaxHealthVal == 280; }, 5.0)) << "health " << mm.MaxHealthVal;
    RunFor(8.0);
    EXPECT_FALSE(Active("PanelCanvas/videoPanel/Watch")) << "the offer comes once a level";
}
