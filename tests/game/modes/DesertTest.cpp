// The desert's chain: the trips there and back with their free first ride, ads and offline
// rules; the arrivals with and without the intro; the mission mummies' count, replacements and
// the lab's reveal; the lab door, the boss's exit sequence and the treasure, with the waits that
// run on real time and the one that runs on game time.
#include "WorldFixture.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "game/behaviours/ExtentionObject.h"
#include "game/modes/DesertIntroManager.h"
#include "game/modes/TeleportPortalHandler.h"
#include "game/modes/TeleportationEnabler.h"

#include <vector>

namespace game::test {
namespace {

using eng::PlayerPrefs;

// Plays the desert chain by calling the handlers that taps, deaths and cutscene events would
// reach, then runs frames and checks which objects are shown. Portal() builds the handler and a
// cutscene that signals back to it, and Device() ties a device to that cutscene, so Portal() has
// to run first. Some tests enter through DesertGameManager, with its buttons, ads and waits, while
// the arrival test starts at the device. Setting the time scale to zero tells real-time waits from
// game-time ones.
class DesertTest : public WorldTest {
protected:
    /// The portal handler with a player, its camera, controls, transform buttons, both arrival
    /// points, a traffic spawner and one shared teleport cutscene that ends with its events.
    TeleportPortalHandler& Portal() {
        ExtentionObject::EnsureCreated();
        eng::GameObject& go = Obj("Portal");
        auto& p = go.AddComponent<TeleportPortalHandler>();
        p.player = Obj("Player");
        p.tpsCamera = Obj("TpsCamera");
        p.tpsControls = Obj("TpsControls");
        for (const char* n : {"ToCar", "ToBus"}) p.transformBtns.push_back(Obj(n));
        p._createAI = Obj("CitySpawner").AddComponent<CreateAI>();
        p.desertIntroCutScene = Obj("DesertIntro", false);
        eng::GameObject& desertPoint = Obj("DesertPoint");
        // The two arrival points lie far apart, so the player's position alone tells which way a
        // trip went.
        desertPoint.transform().SetPosition({3000, 0, 0});
        p.targetPointDesert = desertPoint.transform();
        eng::GameObject& cityPoint = Obj("CityPoint");
        cityPoint.transform().SetPosition({10, 0, 10});
        p.targetPointCity = cityPoint.transform();

        eng::GameObject& cut = Obj("TeleportCutScene", false);
        auto asset = std::make_shared<eng::TimelineAsset>();
        asset->duration = 3.0f;
        // The signal sits just before the 3 s end, so it fires while the timeline is still
        // playing. Tests that wait for it run at least 3.2 s.
        asset->AddSignalTrack("Ends", go).Signal(2.95f, "OnTeleportComplete");
        auto& director = cut.AddComponent<eng::PlayableDirector>();
        director.SetAsset(asset);
        p._timeline = director;
        // Kept in the fixture because Device() hands this same cutscene to each device it makes.
        cutScene = cut;
        return p;
    }
    /// A device that uses the shared cutscene.
    eng::GameObject& Device(const char* name) {
        eng::GameObject& d = Obj(name);
        d.AddComponent<TeleportationEnabler>().teleportCutScene = cutScene;
        return d;
    }

    eng::Ref<eng::GameObject> cutScene;
};

TEST_F(DesertTest, TheFirstTripIsFreeAfterTwoRealSecondsAndLaterOnesAskForAnAdOrAConnection) {
    Level();
    DesertGameManager& d = Desert();
    TeleportPortalHandler& portal = Portal();
    eng::GameObject& device = Device("CityDevice");
    d.EnableTeleportToDesertBtn(device);
    EXPECT_TRUE(Shown(d.teleportToDesertButton));
    EXPECT_TRUE(Shown(d.teleportToDesertNotificationPanel));

    eng::Time::timeScale = 0.0f;  // the wait is real time: a stopped game does not hold it
    d.OnTeleportToDesertBtnClick();
    EXPECT_FALSE(Shown(d.teleportToDesertButton));
    // The first ride is used up by the tap itself: the flag is already set here, before the 2 s
    // wait has passed.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeTeleport"), 1);
    RunFor(1.9);
    EXPECT_TRUE(Shown(portal.player)) << "the trip starts 2 s after the tap, not before";
    RunFor(0.2);
    eng::Time::timeScale = 1.0f;
    EXPECT_FALSE(Shown(portal.player));
    EXPECT_TRUE(Shown(cutScene));
    // The player is moved as the trip starts, while hidden and with the cutscene still showing,
    // not when the cutscene ends.
    EXPECT_EQ(portal.player->transform().position(), (eng::Vec3{3000, 0, 0}));

    // The second trip is paid: online the ad pop-up, offline the connection check; no trip.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        eng::Network::SetOverride(online);
        // Both pop-ups are closed first, so the checks below see just what this round's tap
        // opened.
        d.teleportToDesertPopup->SetActive(false);
        d.checkConnectionPopup->SetActive(false);
        // A tap hides the button, so the device has to offer it again in each round.
        d.EnableTeleportToDesertBtn(device);
        d.OnTeleportToDesertBtnClick();
        EXPECT_EQ(Shown(d.teleportToDesertPopup), online);
        EXPECT_EQ(Shown(d.checkConnectionPopup), !online);
        EXPECT_FALSE(Shown(d.teleportToDesertButton));
    }
    (void)portal;
}

TEST_F(DesertTest, TheAdsRewardStartsTheTripAndTheWayHomeIsFreeOffline) {
    Level();
    Ads();
    DesertGameManager& d = Desert();
    TeleportPortalHandler& portal = Portal();
    d.EnableTeleportToDesertBtn(Device("CityDevice"));
    // The ad is asked for directly, without the button, so the free first ride plays no part in
    // this trip.
    d.ShowRewardedInterstitalForTeleToDesert();
    Tick();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(2.5);
    EXPECT_FALSE(Shown(portal.player)) << "the earned reward starts the trip";
    EXPECT_FALSE(portal._reverseStatus);

    // The network goes off only after the ad has been watched, so the free way home is tested
    // apart from the paid way out.
    eng::Network::SetOverride(false);
    d.EnableTeleportToCityBtn(Device("ExitDevice"));
    EXPECT_TRUE(Shown(d.teleportToCityNotificationPanel));
    d.OnTeleportToCityBtnClick();
    EXPECT_FALSE(Shown(d.teleportToCityPopup));
    RunFor(2.1);
    EXPECT_TRUE(portal._reverseStatus);
    // The city point proves the direction: the player stood at x = 3000 after the first trip.
    EXPECT_EQ(portal.player->transform().position(), (eng::Vec3{10, 0, 10}));
    eng::Network::SetOverride(true);
    d.EnableTeleportToCityBtn(Device("ExitDevice2"));
    d.OnTeleportToCityBtnClick();
    EXPECT_TRUE(Shown(d.teleportToCityPopup)) << "online, the way home is paid by an ad";
}

TEST_F(DesertTest, TheFirstArrivalPlaysTheIntroAndLaterOnesStartAtOnceWithMummiesOn) {
    TeleportPortalHandler& portal = Portal();
    // The intro manager gets the same player, camera, controls and spawner as the portal, so it
    // can bring back what the arrival left hidden.
    auto& intro = Obj("IntroManager").AddComponent<DesertIntroManager>();
    intro.player = portal.player;
    intro.tpsCamera = portal.tpsCamera;
    intro.tpsControls = portal.tpsControls;
    intro.transformBtns = portal.transformBtns;
    intro._createAI = portal._createAI;
    intro.desertAsset = Obj("DesertAsset", false);
    intro.desertIntroCutScene = portal.desertIntroCutScene;
    eng::GameObject& device = Device("CityDevice");
    CreateAI& spawner = *portal._createAI;

    // The argument is the direction: false goes to the desert, true back to the city. Calling the
    // device skips the button, the ad and the 2 s wait.
    device.GetComponent<TeleportationEnabler>()->EnableTeleportCutScene(false);
    RunFor(3.2);  // the cutscene's end event
    // The first arrival sets this to 1. The second arrival below finds it set and plays no intro.
    EXPECT_EQ(PlayerPrefs::GetInt("DesertPatch", 0), 1);
    EXPECT_TRUE(Shown(portal.desertIntroCutScene));
    EXPECT_FALSE(Shown(cutScene));
    // Spawner and player both stay off during the intro; OnDesertIntroComplete() brings them back.
    EXPECT_FALSE(spawner.enabled());
    EXPECT_FALSE(Shown(portal.player));
    // Called by hand because the intro object here has no timeline to send its end event.
    intro.OnDesertIntroComplete();
    EXPECT_TRUE(Shown(portal.player));
    EXPECT_TRUE(Shown(intro.desertAsset));
    EXPECT_FALSE(Shown(portal.desertIntroCutScene));
    EXPECT_TRUE(spawner.enabled());
    EXPECT_FALSE(spawner.createVehicles);
    EXPECT_TRUE(spawner.createHumans && spawner.createMummies);
    for (auto& b : portal.transformBtns) EXPECT_FALSE(Shown(b));

    // Home and back again: the reversed cutscene brings the city back, then no intro.
    device.GetComponent<TeleportationEnabler>()->EnableTeleportCutScene(true);
    // The trip under way is the reversed one, so the player must stay hidden until that trip's own
    // end.
    portal.OnTeleportComplete();  // an end event for the other direction changes nothing
    EXPECT_FALSE(Shown(portal.player));
    RunFor(3.5);
    EXPECT_TRUE(Shown(portal.player));
    EXPECT_FALSE(Shown(cutScene));
    EXPECT_TRUE(spawner.createVehicles && spawner.createHumans);
    EXPECT_FALSE(spawner.createMummies);
    for (auto& b : portal.transformBtns) EXPECT_TRUE(Shown(b));

    // Emptied here so that the count of one below covers the second arrival alone.
    eng::Analytics::ClearCaptured();
    portal.desertIntroCutScene->SetActive(false);
    device.GetComponent<TeleportationEnabler>()->EnableTeleportCutScene(false);
    portal.OnTeleportToCityComplete();  // the wrong direction again
    EXPECT_FALSE(Shown(portal.player));
    RunFor(3.2);
    EXPECT_FALSE(Shown(portal.desertIntroCutScene));
    EXPECT_TRUE(Shown(portal.player));
    EXPECT_TRUE(spawner.createMummies);
    for (auto& b : portal.transformBtns) EXPECT_FALSE(Shown(b));
    const auto events = eng::Analytics::Captured();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "ON_Desert_Patch");
}

TEST_F(DesertTest, MummyDeathsSpawnReplacementsUntilTheTotalAndOnlyTheSeventhRevealsTheLab) {
    struct Case {
        int total, deaths, spawned;
        bool lab;
    };
    // A replacement comes for each death short of the total, so the spawns are the smaller of
    // deaths and total minus one: 7 deaths with a total of 5 give 4, and 6 deaths with a total of
    // 7 give 6. With a total of 10 all ten deaths give 9 spawns, yet the lab stays hidden, so
    // going past seven is not enough.
    for (Case c : {Case{5, 7, 4, true}, Case{7, 7, 6, true}, Case{10, 10, 9, false}, Case{7, 6, 6, false}}) {
        SCOPED_TRACE(testing::Message() << "total " << c.total << ", deaths " << c.deaths);
        DesertGameManager& d = Desert();
        d.totalMummyEnemies = c.total;
        int spawned = 0;
        // The template counts its own calls, so the test sees each spawn without searching the
        // scene.
        d.mummyTemplate = {"Mummy", [&spawned]() -> eng::GameObject& {
                               ++spawned;
                               return Obj("Mummy");
                           }};
        for (float x : {100.0f, 200.0f}) {
            eng::GameObject& point = Obj("SpawnPoint");
            point.transform().SetPosition({x, 0, 0});
            d.mummySpawnPoints.push_back(point.transform());
        }
        for (int i = 0; i < c.deaths; ++i) d.OnEnemyDeath();
        EXPECT_EQ(d.mummyCounter, c.deaths);
        EXPECT_EQ(spawned, c.spawned);
        // Just past the 3 s lead-in and well inside the hold that follows, so a revealed lab still
        // has its camera on and the controls off.
        RunFor(3.1);
        EXPECT_EQ(Shown(d.labEntranceObjectivePanel), c.lab);
        EXPECT_EQ(Shown(d.labEntranceCamera), c.lab);
        EXPECT_EQ(Shown(d.tpsControls), !c.lab);
        // The template holds a reference to this round's counter, so the manager must go before
        // the counter does. It also keeps one round's deaths out of the next.
        eng::DestroyImmediate(d.gameObject());
        Tick();
    }
}

TEST_F(DesertTest, TheLabRevealHoldsOnGameTimeAndTheExitRunsOnRealTime) {
    DesertGameManager& d = Desert();
    // Starts the reveal directly, with no mummies to count.
    d.OnEnemyClearance();
    eng::Time::timeScale = 0.0f;
    RunFor(3.1);  // the lead-in is real time
    EXPECT_TRUE(Shown(d.labEntranceCamera));
    EXPECT_TRUE(Shown(d.labEntranceParticle));
    RunFor(6);  // the view waits on game time: paused, it stays
    EXPECT_TRUE(Shown(d.labEntranceCamera));
    eng::Time::timeScale = 1.0f;
    // The 6 s spent paused did not count towards the hold; it needs its full 5 s once time moves
    // again.
    RunFor(5.1);
    EXPECT_FALSE(Shown(d.labEntranceCamera));
    EXPECT_FALSE(Shown(d.labEntranceObjectivePanel));
    EXPECT_TRUE(Shown(d.labEntranceParticle)) << "the marker stays at the entrance";
    EXPECT_TRUE(Shown(d.tpsControls));

    d.OnLabEntrance();
    EXPECT_TRUE(Shown(d.labBoss));
    EXPECT_FALSE(Shown(d.labEntranceParticle));

    // Switched off beforehand, so finding it enabled at the end shows that the exit sequence
    // turned it on.
    d._createAiCamera->SetEnabled(false);
    d.OnLabBossDeath();
    // Time stays stopped for the whole exit, about 8 s in two parts: up to the camera view, then
    // through it.
    eng::Time::timeScale = 0.0f;
    RunFor(3.1);
    EXPECT_TRUE(Shown(d.exitTeleportDevice));
    EXPECT_TRUE(Shown(d.exitCutSceneCamera));
    EXPECT_FALSE(Shown(d.tpsControls));
    RunFor(5.0);  // real time: the exit goes on under a stopped game
    EXPECT_FALSE(Shown(d.exitCutSceneCamera));
    EXPECT_FALSE(Shown(d.exitObjectivePanel));
    EXPECT_TRUE(Shown(d.exitTeleportDevice));
    EXPECT_TRUE(Shown(d.exitEnemies));
    EXPECT_TRUE(Shown(d.tpsControls));
    EXPECT_TRUE(d._createAiCamera->enabled());
    EXPECT_TRUE(d._createAiCamera->createMummies);
    EXPECT_FALSE(d._createAiCamera->createVehicles);
    // The time scale is global, so it is put back before the test ends.
    eng::Time::timeScale = 1.0f;
}

}  // namespace
}  // namespace game::test
