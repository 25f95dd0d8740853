// The level's reward content as a player meets it: the rating prompt's stars tapped where they
// are drawn, and the ladder placed on the driving HUD with a marker for each goal.
#include "content/level/LevelRewards.h"

#include "engine/core/GameObject.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTesting.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuLinks.h"
#include "game/menu/SlidersHandler.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace content {
namespace {

class LevelRewardsTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        eng::LinkOpener::SetHandler([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
    }
    void TearDown() override {
        eng::LinkOpener::SetHandler({});
        eng::Settings::Reset();
        GameTest::TearDown();
    }
    /// The level manager's fields without its behaviour running: content only wires them.
    game::MainManager& Manager() {
        eng::GameObject& host = eng::GameObject::Create("Level");
        host.SetActive(false);
        return host.AddComponent<game::MainManager>();
    }
    static int Lit(const eng::GameObject& panel) {
        int lit = 0;
        for (int i = 1; i <= 5; ++i)
            if (const eng::Transform* s = panel.transform().Find("Card/Star" + std::to_string(i) + "/Lit"))
                lit += s->gameObject().activeSelf();
        return lit;
    }
    std::vector<std::string> opened;
};

TEST_F(LevelRewardsTest, TappingTheFourthStarLightsFourOpensTheStoreAndClosesThePrompt) {
    game::MainManager& mm = Manager();
    eng::Canvas& canvas = eng::CreateCanvas("PanelCanvas", 20);
    BuildRatingPanel(mm, canvas.transform());
    ASSERT_TRUE(mm.rateUsPanel);
    mm.rateUsPanel->SetActive(true);
    Tick();
    ASSERT_TRUE(eng::ui::TapObject("PanelCanvas/rateUsPanel/Card/Star4"));
    Tick();
    EXPECT_EQ(Lit(*mm.rateUsPanel), 4);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], eng::Settings::GetOr(game::MenuLinks::kStorePage, "?"));
    RunFor(1.1);
    EXPECT_FALSE(mm.rateUsPanel->activeSelf());
    // Shown again and left alone, it goes by itself; LATER closes it at once.
    mm.rateUsPanel->SetActive(true);
    RunFor(7.1);
    EXPECT_FALSE(mm.rateUsPanel->activeSelf());
    mm.rateUsPanel->SetActive(true);
    Tick();
    ASSERT_TRUE(eng::ui::TapObject("PanelCanvas/rateUsPanel/Card/Later"));
    Tick();
    EXPECT_FALSE(mm.rateUsPanel->activeSelf());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(LevelRewardsTest, TheLadderRidesTheDrivingHudWithAMarkerOnTheBarForEachGoal) {
    eng::Canvas& drive = eng::CreateCanvas("CarCanvas", 5);
    BuildDriveRewards(drive.gameObject());
    auto* ladder = drive.gameObject().GetComponentInChildren<game::SlidersHandler>(true);
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->rewardTime, (std::vector<float>{60, 120, 180, 240, 300}));
    ASSERT_TRUE(ladder->rewardSlider);
    EXPECT_GE(ladder->rewardSlider->maxValue(), 300.0f) << "the bar must hold the last goal's time";
    EXPECT_EQ(ladder->rewardGA.size(), 5u);
    EXPECT_FALSE(ladder->objectivePanel->activeSelf());
}

}  // namespace
}  // namespace content
