// The real level scene, headless: the small combat, enemy and show behaviours are on the objects
// they act on, and do their part while the level runs: the enemy robots carry their kick
// receiver, thrown props their impact, a taken mini-gun crate comes back, the turret stands on
// its bare motor and the wasp droid has a square to patrol; the flying car's wheels turn in the
// air, the searchlights follow it, the blimp rises and sinks, the aura's rings flicker and the
// street party's dancers draw a dance again each time the player comes back to them.
#include "content/bodies/RobotClips.h"
#include "content/level/LevelScene.h"
#include "content/traffic/EnemyCars.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Settings.h"
#include "game/combat/ColorLerp.h"
#include "game/combat/EnableDanceAnimation.h"
#include "game/combat/LookAtScript.h"
#include "game/combat/PlayerParticleCollision.h"
#include "game/combat/PowersHandler.h"
#include "game/combat/RootMotionScript.h"
#include "game/combat/ThrowImpact.h"
#include "game/combat/particleHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyCar.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/enemies/TransformEnemyToDog.h"
#include "game/enemies/TranslateTowardsRobot.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/ComponentHealth.h"
#include "game/enemies/droids/DroidHealth.h"
#include "game/enemies/droids/DroidHitRelay.h"
#include "game/enemies/droids/HoverMovementMotor.h"
#include "game/enemies/droids/MovementMotor.h"
#include "game/enemies/droids/PatrolRoute.h"
#include "game/enemies/droids/ReturnMoveController.h"
#include "game/enemies/droids/StaticAttackController.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "game/transform/wheelRotation.h"
#include "packages/weapons/WeaponController.h"
#include "support/GameFixture.h"

#include <cmath>
#include <functional>

namespace {

using game::MainManager;
using game::TransformHandler;

class CityShow : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
        eng::Time::timeScale = 1.0f;
        content::skipLevelOpening = true;
        content::RegisterLevelScene();
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) { b.Step([] { eng::GameObject::Create("Menu"); }); });
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::MainMenuManager::modeIndex = 0;
        game::MainMenuManager::LevelNum = 0;
        game::PlayerSelection::selectedPlayerIndex = 0;
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Tick(3);
        mm = MainManager::instance;
        ASSERT_NE(mm, nullptr);
        ASSERT_NE(TransformHandler::instance, nullptr);
        mm->pointsToScore.assign(mm->pointsToScore.size(), 1000000);  // nothing here may end the level
    }
    void TearDown() override {
        content::skipLevelOpening = false;
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
        eng::Time::timeScale = 1.0f;
    }
    template <class T>
    static std::vector<T*> All() {
        return eng::FindObjectsOfType<T>(true);
    }
    static std::vector<eng::GameObject*> Named(const std::string& name) {
        std::vector<eng::GameObject*> out;
        for (eng::Transform* t : All<eng::Transform>())
            if (t->gameObject().name == name) out.push_back(&t->gameObject());
        return out;
    }
    static float AngleBetween(const eng::Quat& a, const eng::Quat& b) {
        return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))) * eng::Mathf::Rad2Deg;
    }
    MainManager* mm = nullptr;
};

TEST_F(CityShow, EachBehaviourSitsOnWhatItActsOn) {
    int robots = 0;
    for (game::DamageManager* d : All<game::DamageManager>()) {
        eng::GameObject& go = d->gameObject();
        if (!go.GetComponent<game::RobotEnemyAI>() && !go.GetComponent<game::RobotEnemyAICustom>()) continue;
        ++robots;
        EXPECT_EQ(go.GetComponents<game::TranslateTowardsRobot>().size(), 1u) << go.path() << " cannot be kicked";
    }
    EXPECT_GT(robots, 0);

    // What the grab takes ("Vehicle" props on the ground), not the crate look of the gun pickup.
    int props = 0;
    for (const char* name : {"ParkedCar", "Crate"})
        for (eng::GameObject* p : Named(name)) {
            if (!p->CompareTag("Vehicle")) continue;
            ++props;
            EXPECT_NE(p->GetComponent<game::ThrowImpact>(), nullptr) << p->path();
        }
    EXPECT_GE(props, 2);

    // The pickup hides the object its trigger is on: that object must be the one that returns.
    const auto guns = Named("MiniGunPickup");
    ASSERT_FALSE(guns.empty());
    for (eng::GameObject* g : guns) {
        auto* back = g->GetComponent<game::particleHandler>();
        ASSERT_NE(back, nullptr) << g->path();
        EXPECT_GT(back->time, 0.0f);
        EXPECT_NE(g->GetComponent<eng::Collider>(), nullptr) << "the pickup's trigger is below the returning object";
    }

    // Droids: every brain finds a motor; the turret's is the bare one, the wasp's way home a route.
    int turrets = 0, wasps = 0;
    for (game::AI* brain : All<game::AI>()) {
        eng::GameObject& body = brain->character->gameObject();
        EXPECT_NE(body.GetComponent<game::MovementMotor>(), nullptr) << body.path() << " has no motor";
        if (dynamic_cast<game::StaticAttackController*>(brain->behaviourOnSpotted.get())) {
            ++turrets;
            EXPECT_EQ(typeid(*body.GetComponent<game::MovementMotor>()), typeid(game::MovementMotor)) << body.path();
        }
        if (body.GetComponent<game::HoverMovementMotor>()) {
            ++wasps;
            auto* home = dynamic_cast<game::ReturnMoveController*>(brain->behaviourOnLostTrack.get());
            ASSERT_NE(home, nullptr);
            ASSERT_TRUE(home->patrolRoute) << body.path();
            EXPECT_EQ(home->patrolRoute->count(), 4);
        }
    }
    EXPECT_GT(turrets, 0);
    EXPECT_GT(wasps, 0);
}

TEST_F(CityShow, TheFlyingCarsWheelsTurnInTheAirAndTheSearchlightsFollowIt) {
    TransformHandler& th = *TransformHandler::instance;
    ASSERT_TRUE(th.flyingCar);
    eng::GameObject& car = *th.flyingCar;
    std::vector<eng::Transform*> tyres;
    for (game::wheelRotation* w : car.GetComponentsInChildren<game::wheelRotation>(true)) tyres.push_back(&w->transform());
    ASSERT_EQ(tyres.size(), 4u);
    car.SetActive(true);
    car.transform().SetPosition(mm->Robot->transform().position() + eng::Vec3{30, 45, -20});
    Tick(2);
    const eng::Quat before = tyres[0]->localRotation();
    Tick();
    EXPECT_NEAR(AngleBetween(before, tyres[0]->localRotation()), game::wheelRotation::kDegreesPerFrame, 0.5f);

    const auto lights = All<game::LookAtScript>();
    ASSERT_GE(lights.size(), 2u);
    for (game::LookAtScript* light : lights) {
        const eng::Vec3 to = eng::Normalized(car.transform().position() - light->transform().position());
        EXPECT_GT(glm::dot(light->transform().forward(), to), 0.999f) << light->gameObject().path();
    }
}

TEST_F(CityShow, TheBlimpRisesAndSinksWithItsAnimationsSpeedAsItCircles) {
    const auto blimps = All<game::RootMotionScript>();
    ASSERT_EQ(blimps.size(), 1u);
    eng::Transform& blimp = blimps[0]->transform();
    const eng::Vec3 start = blimp.position();
    float highest = start.y, lowest = start.y;
    for (int i = 0; i < 30; ++i) {
        RunFor(1.0, 0.25);
        highest = std::max(highest, blimp.position().y);
        lowest = std::min(lowest, blimp.position().y);
    }
    EXPECT_GT(highest - start.y, 3.0f) << "it never rose";
    EXPECT_LT(lowest, highest - 6.0f) << "it never sank back";
}

TEST_F(CityShow, TheAurasRingsFlickerWhileThePowerShowsIt) {
    eng::GameObject& robot = *mm->Robot;
    game::ColorLerp* rings = robot.GetComponentInChildren<game::ColorLerp>(true);
    ASSERT_NE(rings, nullptr);
    ASSERT_TRUE(rings->material);
    EXPECT_EQ(rings->GetComponent<eng::MeshRenderer>()->sharedMaterial().get(), rings->material.get())
        << "the cycle must write the material the rings are drawn with";
    EXPECT_FALSE(rings->gameObject().activeInHierarchy()) << "hidden until a power shows the aura";
    robot.SendMessage("EnableAura");  // the super kick's clip does this at its start
    ASSERT_TRUE(rings->gameObject().activeInHierarchy());
    // Each frame pulls the glow from the base colour toward the colour of the cycle's turn; the
    // turn moves on every few frames, so a second of aura shows several glows, none the base.
    std::vector<eng::Color> glows;
    for (int i = 0; i < 60; ++i) {
        Tick();
        const eng::Color now = rings->material->emission;
        EXPECT_FALSE(now == rings->material->color) << "frame " << i << ": no glow";
        if (glows.empty() || !(glows.back() == now)) glows.push_back(now);
    }
    EXPECT_GE(glows.size(), 3u) << "the glow holds still";
    robot.SendMessage("DisableAura");
    EXPECT_FALSE(rings->gameObject().activeInHierarchy());
}

TEST_F(CityShow, TheDancersDrawADanceAgainEachTimeThePlayerComesBack) {
    const auto dancers = All<game::EnableDanceAnimation>();
    ASSERT_GE(dancers.size(), 3u);
    eng::Transform& robot = mm->Robot->transform();
    const eng::Vec3 home = robot.position();
    std::vector<std::vector<int>> draws(dancers.size());
    for (int visit = 0; visit < 8; ++visit) {
        robot.SetPosition(home + eng::Vec3{600, 0, 0});
        Tick(2);
        for (auto* d : dancers) EXPECT_FALSE(d->gameObject().activeSelf()) << "still dancing with nobody near";
        robot.SetPosition(home);
        Tick(2);
        for (size_t i = 0; i < dancers.size(); ++i) {
            game::EnableDanceAnimation& d = *dancers[i];
            ASSERT_TRUE(d.gameObject().activeSelf());
            ASSERT_GE(d.index, 0);
            ASSERT_LT(d.index, 3);
            EXPECT_TRUE(d.anim->GetCurrentStateInfo().IsName(content::RobotClips::kDances[d.index])) << d.gameObject().path();
            draws[i].push_back(d.index);
        }
    }
    int dancersThatChanged = 0;
    for (const auto& seq : draws)
        for (size_t k = 1; k < seq.size(); ++k)
            if (seq[k] != seq[0]) {
                ++dancersThatChanged;
                break;
            }
    EXPECT_GT(dancersThatChanged, 0) << "every dancer kept its first dance";
}

TEST_F(CityShow, ATakenMiniGunCrateComesBackOnItsSpot) {
    const auto guns = Named("MiniGunPickup");
    ASSERT_FALSE(guns.empty());
    eng::GameObject& crate = *guns[0];
    const eng::Vec3 spot = crate.transform().position();
    const float wait = crate.GetComponent<game::particleHandler>()->time;
    crate.SetActive(false);  // as the robot's pickup contact does
    RunFor(wait - 1.0, 0.25);
    EXPECT_FALSE(crate.activeSelf()) << "back before its time";
    RunFor(1.5, 0.25);
    EXPECT_TRUE(crate.activeSelf());
    EXPECT_EQ(crate.transform().position(), spot);
}

TEST_F(CityShow, ATurretTakesItsHitsThroughItsPodsOneAfterTheOther) {
    game::DroidHealth* turret = nullptr;
    for (game::AI* brain : All<game::AI>())
        if (dynamic_cast<game::StaticAttackController*>(brain->behaviourOnSpotted.get()))
            turret = brain->character->gameObject().GetComponent<game::DroidHealth>();
    ASSERT_NE(turret, nullptr) << "the level has no turret";
    eng::GameObject& body = turret->gameObject();
    body.SetActive(true);  // woken, as the player coming near does
    Tick();
    ASSERT_TRUE(turret->componentBased) << "the turret is not built of parts";
    const auto pods = body.GetComponentsInChildren<game::ComponentHealth>(true);
    ASSERT_EQ(pods.size(), 2u);
    auto* relay = body.GetComponent<game::DroidHitRelay>();
    ASSERT_NE(relay, nullptr);
    const float start = turret->health, pod = pods[0]->health;
    const int blow = static_cast<int>(pod * 0.6f);
    relay->ApplyDamage(blow);  // a power's hit, as the weapons and powers deliver it
    EXPECT_FLOAT_EQ(pods[0]->health, pod - static_cast<float>(blow));
    EXPECT_FLOAT_EQ(pods[1]->health, pod) << "the second pod is hit while the first still stands";
    EXPECT_FLOAT_EQ(turret->health, start - static_cast<float>(blow)) << "the turret does not lose what its pod lost";
    relay->ApplyDamage(blow);
    EXPECT_TRUE(pods[0]->Dead());
    relay->ApplyDamage(blow);
    EXPECT_LT(pods[1]->health, pod) << "the next hit does not land on the pod still whole";
    EXPECT_FLOAT_EQ(turret->health, start - 3.0f * static_cast<float>(blow));
    EXPECT_FALSE(turret->Dead());
}

TEST_F(CityShow, AChangelingShootsThenTurnsIntoARobotDogWhoseKillCounts) {
    eng::GameObject* found = nullptr;
    for (eng::GameObject* g : Named("ChangelingRobot")) found = g;
    ASSERT_NE(found, nullptr) << "the level has no changeling";
    eng::Ref<eng::GameObject> changeling = *found;
    ASSERT_NE(found->GetComponent<game::TransformEnemyToDog>(), nullptr);
    // Sent in beside the player, as its wave would be.
    eng::Transform& robot = mm->Robot->transform();
    found->transform().SetPosition(robot.position() + robot.forward() * 12.0f);
    if (auto* brain = found->GetComponent<game::RobotEnemyAICustom>()) brain->engagement.engaged = true;
    const auto dogs = [] {
        std::vector<game::RobotEnemyAICustom*> out;
        for (auto* b : eng::FindObjectsOfType<game::RobotEnemyAICustom>())
            if (b->IsAnimal) out.push_back(b);
        return out;
    };
    const size_t before = dogs().size();
    const eng::Vec3 where = found->transform().position();
    ASSERT_TRUE(RunUntil([&] { return !changeling; }, 20.0)) << "it never turned";
    const auto after = dogs();
    ASSERT_EQ(after.size(), before + 1) << "no dog took its place";
    game::RobotEnemyAICustom& dog = *after.back();
    EXPECT_LT(eng::Distance(dog.transform().position(), where), 3.0f) << "the dog is not where the robot stood";
    auto* receiver = dog.GetComponent<game::DamageManager>();
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->isEnemy);
    const int points = mm->pointsScored;
    receiver->ApplyDamage(5000);  // a power's finishing blow
    Tick(2);
    EXPECT_GT(mm->pointsScored, points) << "the dog's kill did not reach the level";
}

TEST_F(CityShow, TheMiniGunsSparksWearAnEnemyCarDownTenAtATime) {
    auto* powers = mm->Robot->GetComponent<game::PowersHandler>();
    ASSERT_TRUE(powers && powers->miniGun);
    eng::GameObject& gun = *powers->miniGun;
    auto* sparks = gun.GetComponentInChildren<game::PlayerParticleCollision>(true);
    ASSERT_NE(sparks, nullptr) << "the mini gun has no particle weapon";
    auto* controller = gun.GetComponent<weapons::WeaponController>();
    ASSERT_NE(controller, nullptr);
    // The level's own enemies stay out of it; one enemy car stands in the line of fire.
    if (eng::GameObject* placed = eng::GameObject::Find("Enemies")) placed->SetActive(false);
    mm->Robot->SetActive(true);
    gun.SetActive(true);  // as the mini-gun pickup does
    Tick();
    const eng::Transform& muzzle = sparks->transform();
    const eng::Vec3 inLine = muzzle.position() + muzzle.forward() * 25.0f - eng::Vec3{0, 0.3f, 0};
    eng::GameObject& car = content::MakeEnemyCar(inLine);
    car.GetComponent<content::EnemyCarPost>()->SetEnabled(false);  // parked: it must not drive off
    auto* enemy = car.GetComponent<game::EnemyCar>();
    const float full = enemy->currentHealth;
    Tick(2);
    for (int i = 0; i < 90 && !enemy->isDead; ++i) {
        car.transform().SetPosition(inLine);  // held in the line of fire (its agent sets it on the road)
        controller->Fire();
        Tick();
    }
    const float lost = full - enemy->currentHealth;
    EXPECT_GT(lost, 0.0f) << "no spark reached the car";
    EXPECT_FLOAT_EQ(std::fmod(lost, game::PlayerParticleCollision::kCarDamage), 0.0f);
    // Not firing, the stream dies down: no spark is left to strike the car.
    RunFor(1.5);
    const float after = enemy->currentHealth;
    RunFor(1.0);
    EXPECT_FLOAT_EQ(enemy->currentHealth, after) << "sparks fly while the gun is silent";
}

}  // namespace
