// The city pays and the robot fights with what it finds, played by real keys: from the landing
// plaza the robot walks by WASD into a coin, a diamond and a health portal, picks up a mini-gun
// crate and shoots an enemy robot down with it by holding Ctrl, grabs a parked car with G and
// throws it with G, and runs over the plaza's stunt ramp.
#include "RealInputSession.h"

#include "content/level/LevelScene.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/combat/Pick.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "packages/weapons/WeaponController.h"


namespace {

using game::MainManager;
using game::TransformHandler;

class CombatByHand : public e2e::RealSessionTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        RealSessionTest::TearDown();
    }
    static eng::GameObject& Robot() { return *TransformHandler::instance->Robot; }
    static eng::Vec3 RobotAt() { return Robot().transform().position(); }

    /// The nearest active object named `name` under "Pickups" (or anywhere when `anywhere`).
    static eng::GameObject* Nearest(const std::string& name) {
        eng::GameObject* best = nullptr;
        float bestDistance = 1e30f;
        for (eng::Transform* t : eng::FindObjectsOfType<eng::Transform>()) {
            eng::GameObject& go = t->gameObject();
            if (go.name != name || !go.activeInHierarchy()) continue;
            const float d = FlatDistance(go.transform().position(), RobotAt());
            if (d < bestDistance) bestDistance = d, best = &go;
        }
        return best;
    }
    /// Walks by WASD toward `target` until `done`; false when `seconds` pass first. A player who
    /// stops against a planter or a post steps sideways and hops, then walks on; one who crosses
    /// a board stand on the way declines its ride.
    bool WalkUntil(const eng::Vec3& target, const std::function<bool()>& done, double seconds) {
        int frame = 0, sidestep = 0, tries = 0;
        float lastDistance = FlatDistance(target, RobotAt());
        const bool ok = RunUntil(
            [&] {
                if (done()) return true;
                if (!Robot().activeInHierarchy()) {
                    HoldOnly({});
                    return false;
                }
                for (const char* offer : {"SkateboardOffer", "HoverboardOffer"})
                    if (eng::GameObject* panel = eng::GameObject::Find(offer))
                        if (eng::Transform* cancel = panel->transform().Find("Card/Cancel")) {
                            HoldOnly({});
                            Click(cancel->gameObject());
                            return false;
                        }
                std::set<std::string> keys = WalkKeysToward(target);
                keys.insert("left shift");  // sprint
                if (++frame % 60 == 0) {
                    const float d = FlatDistance(target, RobotAt());
                    if (lastDistance - d < 0.8f) sidestep = 40, ++tries;
                    lastDistance = d;
                }
                if (sidestep > 0) {
                    // Right, then left, then right again ...
                    const char* side = tries % 2 ? "d" : "a";
                    keys.erase(tries % 2 ? "a" : "d");
                    keys.insert(side);
                    if (sidestep-- == 40) keys.insert("space");
                }
                HoldOnly(keys);
                return false;
            },
            seconds);
        HoldOnly({});
        return ok;
    }
    static int Cash() { return eng::PlayerPrefs::GetInt(game::SaveKeys::Cash, 0); }
    static int Diamonds() { return eng::PlayerPrefs::GetInt(game::SaveKeys::Diamonds, 0); }
};

TEST_F(CombatByHand, TheRobotCollectsShootsWithTheMiniGunThrowsACarAndRidesARamp) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    content::skipLevelOpening = true;
    SetDrawing(false);
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
    RunFor(0.3);
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0));
    MainManager* mm = MainManager::instance;
    mm->pointsToScore.assign(12, 1000000);  // the level must not end before the car is thrown
    eng::PlayerPrefs::SetInt(game::SaveKeys::Cash, 0);
    auto* powers = Robot().GetComponent<game::PowersHandler>();
    ASSERT_NE(powers, nullptr);

    // A coin, then a diamond.
    for (const char* what : {"Coin", "Diamond"}) {
        SCOPED_TRACE(what);
        eng::GameObject* pickup = Nearest(what);
        ASSERT_NE(pickup, nullptr);
        eng::Ref<eng::GameObject> ref = *pickup;
        const int cash = Cash(), gems = Diamonds();
        EXPECT_TRUE(WalkUntil(pickup->transform().position(), [ref] { return !ref->activeSelf(); }, 25.0))
            << "never reached it, " << FlatDistance(ref->transform().position(), RobotAt()) << " m away";
        EXPECT_EQ(Cash() - cash, std::string(what) == "Coin" ? 100 : 0);
        EXPECT_EQ(Diamonds() - gems, std::string(what) == "Diamond" ? 5 : 0);
    }

    // A health portal: the first is free and heals to 600 behind its cutscene.
    mm->MaxHealthVal = 200;
    eng::GameObject* portal = Nearest("HealthPortal");
    ASSERT_NE(portal, nullptr);
    auto* gate = portal->GetComponent<eng::Collider>();
    EXPECT_TRUE(WalkUntil(portal->transform().position(), [gate] { return !gate->enabled(); }, 25.0));
    EXPECT_EQ(eng::PlayerPrefs::GetInt(game::SaveKeys::RecoverHealthFirstTime, 0), 1);
    EXPECT_EQ(mm->MaxHealthVal, game::PowersHandler::kPortalHealth);
    EXPECT_TRUE(RunUntil([] { return Robot().activeInHierarchy(); }, 10.0)) << "the cutscene gives the robot back";

    // The mini-gun crate: the gun shows, and Ctrl held at an enemy brings it down.
    eng::GameObject* crate = Nearest("MiniGunPickup");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(WalkUntil(crate->transform().position(), [&] { return powers->miniGun->activeSelf(); }, 40.0));
    ASSERT_TRUE(powers->miniGun->activeSelf());
    eng::GameObject* enemy = NearestEnemyTo(RobotAt());
    ASSERT_NE(enemy, nullptr);
    eng::Ref<eng::GameObject> target = *enemy;
    auto* minigun = powers->miniGun->GetComponent<weapons::WeaponController>();
    const int points = mm->pointsScored;
    const bool killed = RunUntil(
        [&] {
            if (!target || target->GetComponent<game::DamageManager>()->isDead) return true;
            std::set<std::string> keys;
            if (FlatDistance(target->transform().position(), RobotAt()) > 14.0f) keys = WalkKeysToward(target->transform().position());
            else {
                // Close enough: face it (one tap toward it turns the robot), then hold fire.
                keys = WalkKeysToward(target->transform().position());
                const eng::Vec3 to = Flat(target->transform().position() - RobotAt());
                if (glm::dot(glm::normalize(to), Flat(Robot().transform().forward())) > 0.97f) keys.clear();
            }
            keys.insert("left ctrl");
            HoldOnly(keys);
            return false;
        },
        14.0);
    HoldOnly({});
    EXPECT_TRUE(killed) << "the enemy still stands";
    EXPECT_GT(minigun->shotsFired(), 10) << "the mini gun did the shooting";
    EXPECT_GE(mm->pointsScored, points + 500);

    // A parked car: walk up to it, G grabs it overhead, G throws it.
    eng::GameObject* car = Nearest("ParkedCar");
    ASSERT_NE(car, nullptr);
    eng::Ref<eng::GameObject> held = *car;
    EXPECT_TRUE(WalkUntil(car->transform().position(),
                          [&] { return FlatDistance(held->transform().position(), RobotAt()) < 4.5f; }, 40.0));
    PressKey("g");
    EXPECT_TRUE(RunUntil([&] { return held->transform().parent() == &powers->CarParent->transform(); }, 1.0))
        << "G did not grab the car";
    RunFor(0.5);
    const eng::Vec3 from = held->transform().position();
    PressKey("g");
    EXPECT_EQ(held->transform().parent(), nullptr);
    RunFor(0.3);
    EXPECT_GT(eng::Distance(held->transform().position(), from), 10.0f) << "the car flew";
    // The landing plaza's practice ramp pays as the robot runs up it and over its lip: round its
    // side to the foot, then straight up.
    eng::GameObject* ramp = Nearest("StuntRamp");
    ASSERT_NE(ramp, nullptr);
    const int beforeRamp = Cash();
    const eng::Vec3 centre = ramp->transform().position(), up = Flat(ramp->transform().forward());
    const eng::Vec3 right{up.z, 0, -up.x};
    const float side = glm::dot(RobotAt() - centre, right) >= 0 ? 1.0f : -1.0f;
    const eng::Vec3 beside = centre + right * (side * 9.0f) - up * 4.0f, foot = centre - up * 11.0f;
    for (const eng::Vec3& p : {beside, foot})
        ASSERT_TRUE(WalkUntil(p, [&] { return FlatDistance(p, RobotAt()) < 1.5f; }, 30.0))
            << "stopped " << FlatDistance(p, RobotAt()) << " m short";
    EXPECT_TRUE(WalkUntil(centre + up * 12.0f, [&] { return Cash() > beforeRamp; }, 10.0)) << "the ramp did not pay";
    Screenshot("combat-by-hand-end");
}

}  // namespace

TEST_F(CombatByHand, APortalAfterTheFreeOneCountsDownToAVideoThatHeals) {
    auto demo = std::make_shared<ads::DemoAdNetwork>();
    ads::AdSystem::Get().SetNetworks(demo, demo);
    eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    eng::PlayerPrefs::SetInt(game::SaveKeys::RecoverHealthFirstTime, 1);  // the free one was used
    content::skipLevelOpening = true;
    SetDrawing(false);
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
    RunFor(2.0);  // the videos load
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    MainManager* mm = MainManager::instance;
    mm->pointsToScore.assign(12, 1000000);
    mm->MaxHealthVal = 200;

    eng::GameObject* portal = Nearest("HealthPortal");
    ASSERT_NE(portal, nullptr);
    ASSERT_TRUE(WalkUntil(portal->transform().position(), [] { return Active("PanelCanvas/RecoverHealthPopup/Card/Cancel"); },
                          25.0))
        << "no countdown at the portal";
    Screenshot("refill-countdown");
    EXPECT_EQ(mm->MaxHealthVal, 200) << "nothing is paid before the video";
    ASSERT_TRUE(RunUntil([] { return Active("DemoAds/FullScreen/CloseButton"); }, 25.0)) << "no video after the countdown";
    EXPECT_FALSE(Active("PanelCanvas/RecoverHealthPopup/Card/Cancel"));
    ASSERT_TRUE(RunUntil(
        [] {
            const eng::GameObject* t = eng::GameObject::Find("DemoAds/FullScreen/Countdown");
            return t && t->GetComponent<eng::Text>()->text == "Reward earned";
        },
        25.0))
        << "the video was never watched to its end";
    ASSERT_TRUE(Click("DemoAds/FullScreen/CloseButton"));
    EXPECT_TRUE(RunUntil([mm] { return mm->MaxHealthVal == game::PowersHandler::kPortalHealth; }, 10.0))
        << "health " << mm->MaxHealthVal;
}
