// The highway's entry panel offers only the bodies the player owns, remembers the choice and the
// time of day, lists the best runs and opens the race.
#include "packages/highway/EntryPanel.h"

#include "PrefsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "packages/highway/ScoreTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using highway::EntryPanel;

// The panel under test is built inactive with a fixed list of bodies and an ownership callback,
// then shown, stepped through and read back from its texts. The chosen body goes through the
// preference store, which the base fixture empties, so tests can also plant a stored choice and
// see how the panel takes it.
class EntryPanelTest : public highway::test::PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        eng::GameObject& go = eng::GameObject::Create("Panel");
        // The panel stays inactive until a test shows it, so its first showing finds the list, the
        // callback and the texts already set.
        go.SetActive(false);
        panel = &go.AddComponent<EntryPanel>();
        // The number is the owner that `owns` is asked about. With 0 and 2 owned, both B bodies,
        // at indices 2 and 3, are not on offer.
        panel->bodies = {{"A CAR", 0, "quick"}, {"A BUS", 0, "slow"}, {"B CAR", 1, ""}, {"B BUS", 1, ""}, {"C CAR", 2, ""}};
        panel->owns = [this](int owner) { return owned.count(owner) > 0; };
        panel->bodyName = &eng::CreateText("Name", go.transform(), "");
        panel->bodyDetail = &eng::CreateText("Detail", go.transform(), "");
        panel->bestScores = &eng::CreateText("Best", go.transform(), "");
        panel->timeOfDay = &eng::CreateText("Time", go.transform(), "");
    }
    std::string Shown() const { return panel->bodyName->text; }
    EntryPanel* panel = nullptr;
    std::set<int> owned{0, 2};
};

TEST_F(EntryPanelTest, OnlyOwnedBodiesAreOfferedAndTheChoiceIsKept) {
    panel->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), "A CAR");
    EXPECT_EQ(panel->bodyDetail->text, "quick");
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        panel->Next();
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A BUS", "C CAR", "A CAR", "A BUS", "C CAR"})) << "B's bodies are skipped";
    panel->Previous();
    EXPECT_EQ(Shown(), "A BUS");
    // What is stored is the index in the full list, not among the owned bodies.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(EntryPanel::kBodyKey), 1);
    EXPECT_EQ(EntryPanel::ChosenOf(panel->bodies, panel->owns), 1) << "what the race builds";

    // A stored choice the player no longer owns (or never did) falls back to the first owned.
    eng::PlayerPrefs::SetInt(EntryPanel::kBodyKey, 3);
    // Index 3 is B BUS, whose owner is not in the set; 99 lies beyond the end of the list.
    EXPECT_EQ(panel->chosen(), 0);
    eng::PlayerPrefs::SetInt(EntryPanel::kBodyKey, 99);
    EXPECT_EQ(panel->chosen(), 0);
}

TEST_F(EntryPanelTest, ShowsTheBestRunsAndTheTimeOfDayAndPlayOpensTheRace) {
    highway::ScoreTable table;
    // The lower score is added first, so the text below shows that the table sorts by score.
    table.Add({1200, 800, 0});
    table.Add({5400, 2100, 2});
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->bestScores->text, "1.  5400   2100 m\n2.  1200   800 m\n");
    EXPECT_EQ(panel->timeOfDay->text, "DAY");
    panel->ToggleNight();
    EXPECT_EQ(panel->timeOfDay->text, "NIGHT");
    EXPECT_TRUE(EntryPanel::Night());

    bool built = false;
    eng::SceneManager::RegisterScene("TestRace", 90, [&](eng::SceneBuild& b) { b.Step([&] { built = true; }); });
    panel->sceneName = "TestRace";
    panel->Play();
    // Play only asks for the scene; the ticks let it load and run its build step.
    Tick(2);
    EXPECT_TRUE(built);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "TestRace");
}

}  // namespace
