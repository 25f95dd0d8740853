// Mode 2 played as a player does, with SDL events pushed into the real queue: from the menu to
// the highway panel, PLAY, the on-screen GAS held, then a run driven by the keys that weaves past
// cars and rams one; the results screen pays what it shows into the balances, and MENU goes back
// to the menu.
#include "RealInputSession.h"

#include "content/highway/HighwayScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/Traffic.h"
#include "packages/highway/TrafficCar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using highway::HighwayRacer;
using highway::TrafficCar;

class HighwayRush : public e2e::RealSessionTest {
protected:
    void SetUp() override {
        RealSessionTest::SetUp();
        content::RegisterHighwayScene();
    }

    static HighwayRacer* Racer() { return HighwayRacer::instance; }
    static eng::Vec3 At() { return Racer()->transform().position(); }

    /// The nearest traffic car ahead within `reach` metres whose lane is within `lateral` of x
    /// (any lane when lateral is large), or nullptr.
    static TrafficCar* CarAhead(float x, float reach, float lateral) {
        TrafficCar* best = nullptr;
        for (const auto& ref : Racer()->traffic->pool()) {
            TrafficCar* c = ref.get();
            if (!c || !c->gameObject().activeSelf() || c->immobilized) continue;
            const eng::Vec3 p = c->transform().position();
            const float dz = p.z - At().z;
            if (dz < 3.0f || dz > reach || std::fabs(p.x - x) > lateral) continue;
            if (!best || p.z < best->transform().position().z) best = c;
        }
        return best;
    }
    /// The lane centre nearest x with no car in the next `reach` metres, preferring the current.
    static float FreeLane(float reach) {
        const auto& lanes = Racer()->lanes;
        float best = At().x, bestCost = 1e9f;
        for (float lane : lanes) {
            const float cost = (CarAhead(lane, reach, 1.6f) ? 1000.0f : 0.0f) + std::fabs(lane - At().x);
            if (cost < bestCost) best = lane, bestCost = cost;
        }
        return best;
    }
    /// As a player drives toward the lane at `x`: "w" up to `cruiseKmh`, "s" when `avoid` and a
    /// car is close ahead in the way, and "a" or "d" while the car heads away from x a few car
    /// lengths on.
    void DriveToward(float x, float cruiseKmh, bool avoid) {
        const eng::Vec3 f = Racer()->transform().forward();
        const float want = std::clamp(0.1f * (x - At().x), -0.15f, 0.15f), heading = std::atan2(f.x, f.z);
        const float err = want - heading;
        std::set<std::string> keys;
        const bool blocked = avoid && CarAhead(At().x, 30.0f, 2.2f) != nullptr;
        if (blocked && Racer()->kmh() > 60.0f) keys.insert("s");
        else if (Racer()->kmh() < cruiseKmh) keys.insert("w");
        if (err > 0.012f) keys.insert("d");
        else if (err < -0.012f) keys.insert("a");
        HoldOnly(keys);
    }
};

TEST_F(HighwayRush, FromTheMenuARunByKeysOvertakesCrashesAndPaysThenBackToTheMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
    eng::PlayerPrefs::SetInt("CashEarned", 700);
    eng::PlayerPrefs::SetInt("DiamondsEarned", 3);
    for (const char* path : {"MainMenu/PlayButton", "PlayerSelectionPanel/NextButton", "ModeSelection/ModeCard2",
                             "ModeSelection/SelectModeButton"}) {
        ASSERT_TRUE(RunUntil([path] { return Active(path); }, 5.0)) << path << " never showed";
        RunFor(0.3);
        ASSERT_TRUE(Click(path));
    }
    ASSERT_TRUE(RunUntil([] { return Active("RoadrushPanel/Choice/PlayButton"); }, 3.0)) << "mode 2 opened no racing panel";
    auto* list = eng::GameObject::Find("RoadrushPanel/BestRuns/List");
    ASSERT_TRUE(list);
    EXPECT_NE(list->GetComponent<eng::Text>()->text.find("No runs yet"), std::string::npos);
    // BACK returns to the mode selection; the card and SELECT open the panel again.
    ASSERT_TRUE(Click("RoadrushPanel/BackButton"));
    EXPECT_FALSE(Active("RoadrushPanel"));
    EXPECT_TRUE(Active("ModeSelection"));
    ASSERT_TRUE(Click("ModeSelection/SelectModeButton"));
    ASSERT_TRUE(RunUntil([] { return Active("RoadrushPanel/Choice/PlayButton"); }, 3.0));
    RunFor(0.3);
    ASSERT_TRUE(Click("RoadrushPanel/Choice/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Racer() != nullptr; }, 20.0)) << "the race never loaded";
    EXPECT_EQ(SceneName(), "HighwayRush");

    // The on-screen GAS pedal drives too: held by the mouse as a thumb holds it.
    ASSERT_TRUE(RunUntil([] { return Racer()->phase() == highway::RunPhase::Running; }, 5.0));
    ASSERT_TRUE(HoldMouseOn("RaceControls/Gas", 1.5));
    EXPECT_GT(Racer()->kmh(), 15.0f) << "the on-screen pedal did not drive the car";

    // Weave through the traffic by the keys until a few cars are behind.
    ASSERT_TRUE(RunUntil(
        [this] {
            if (Racer()->phase() == highway::RunPhase::Ended) return true;
            DriveToward(FreeLane(80.0f), 115.0f, true);
            return Racer()->score().overtakes() >= 3;
        },
        60.0))
        << "no overtakes in a minute";
    ASSERT_NE(Racer()->phase(), highway::RunPhase::Ended)
        << "the run ended while weaving: " << (Racer()->endReason() == highway::RunEnd::Crashed ? "crashed" : "timed out") << " after "
        << Racer()->metres() << " m, " << Racer()->score().overtakes() << " overtakes";
    EXPECT_GT(Racer()->score().points(), 0);

    // Then ram the next car ahead.
    ASSERT_TRUE(RunUntil(
        [this] {
            if (Racer()->phase() == highway::RunPhase::Ended) return true;
            TrafficCar* target = CarAhead(At().x, 200.0f, 20.0f);
            DriveToward(target ? target->transform().position().x : At().x, 1000.0f, false);
            return false;
        },
        60.0))
        << "never crashed";
    HoldOnly({});
    EXPECT_EQ(Racer()->endReason(), highway::RunEnd::Crashed);

    ASSERT_TRUE(RunUntil([] { return Active("RaceScreens/RaceResults/Card/MenuButton"); }, 5.0)) << "no results screen";
    const int coins = std::stoi(eng::GameObject::Find("RaceScreens/RaceResults/Card/Coins/Amount")->GetComponent<eng::Text>()->text);
    const int diamonds = std::stoi(eng::GameObject::Find("RaceScreens/RaceResults/Card/Diamonds/Amount")->GetComponent<eng::Text>()->text);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 700 + coins);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("DiamondsEarned"), 3 + diamonds);
    EXPECT_EQ(eng::GameObject::Find("RaceScreens/RaceResults/Card/Title")->GetComponent<eng::Text>()->text, "CRASHED!");

    RunFor(0.5);
    ASSERT_TRUE(Click("RaceScreens/RaceResults/Card/MenuButton"));
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 20.0)) << "MENU did not go back to the menu";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 700 + coins) << "paid once";
    RunFor(0.5);
    auto* shown = eng::GameObject::Find("MainMenu/Coins/Value");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetComponent<eng::Text>()->text, std::to_string(700 + coins)) << "the menu shows the winnings";
}

}  // namespace
