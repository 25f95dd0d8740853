// The menu's store and gifts as a player meets them, by clicks where they are drawn: the shop's
// two tabs and its top bar following a coin video watched to the end, the hourly gift counted
// down and paid once, and the character screen's camera pushing in on every character.
#include "RealInput.h"
#include "ShortDemoAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DateTime.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuAds.h"
#include "game/menu/PlayerSelection.h"
#include "game/menu/ShopHandler.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"
#include "support/CalendarClaimed.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using eng::PlayerPrefs;

constexpr const char* kAdClose = "DemoAds/FullScreen/CloseButton";

std::string TextAt(const std::string& path) {
    const eng::GameObject* go = eng::GameObject::Find(path);
    const eng::Text* t = go ? go->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
}

class MenuStoreByHand : public e2e::RealInputTest {
protected:
    void TearDown() override {
        demo.reset();
        RealInputTest::TearDown();
    }
    void OpenMenu() {
        PlayerPrefs::SetInt("TutorialLevel", 1);
        game::test::MarkTodaysRewardClaimed();
        PlayerPrefs::SetInt("CashEarned", 3000);
        PlayerPrefs::SetInt("DiamondsEarned", 40);
        eng::SceneManager::LoadScene("MAINMENU");
        ASSERT_TRUE(RunUntil([] { return Active("MainMenu/ShopButton"); }, 10.0)) << "the menu never showed";
        RunFor(0.3);
    }
    /// The demo network with short videos, so a rewarded video is really watched and closed.
    void UseDemoAds() { demo = e2e::UseShortDemoAds(); }
    static int Cash() { return PlayerPrefs::GetInt("CashEarned", 0); }
    /// The texture the tab's emblem shows now.
    static const void* Emblem(const char* tab) {
        const eng::GameObject* go = eng::GameObject::Find(std::string("ShopPanel/") + tab + "/Emblem");
        return go ? go->GetComponent<eng::Image>()->sprite.texture.get() : nullptr;
    }

    std::shared_ptr<ads::DemoAdNetwork> demo;
};

TEST_F(MenuStoreByHand, TheShopSwitchesTabsAndItsTopBarFollowsACoinVideo) {
    UseDemoAds();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(RunUntil([] { return game::MenuAds::RewardedVideoReady(); }, 5.0)) << "no video loaded";
    ASSERT_TRUE(Click("MainMenu/ShopButton"));
    const game::ShopHandler* shop = eng::GameObject::Find("ShopPanel")->GetComponent<game::ShopHandler>();
    ASSERT_TRUE(shop);
    struct Tab {
        const char* click;
        bool coinsShown;
        const eng::Sprite *coinEmblem, *diamondEmblem;
    };
    const Tab tabs[] = {
        {"ShopPanel/DiamondsTab", false, &shop->goldGrey, &shop->DiamondsPurple},
        {"ShopPanel/CoinsTab", true, &shop->GoldYellow, &shop->diamondsGrey},
    };
    EXPECT_TRUE(Active("ShopPanel/CoinsPage")) << "the shop opens on its coins";
    for (const Tab& tab : tabs) {
        ASSERT_TRUE(Click(tab.click));
        EXPECT_EQ(Active("ShopPanel/CoinsPage"), tab.coinsShown) << tab.click;
        EXPECT_EQ(Active("ShopPanel/DiamondsPage"), !tab.coinsShown) << tab.click;
        EXPECT_EQ(Emblem("CoinsTab"), tab.coinEmblem->texture.get()) << tab.click;
        EXPECT_EQ(Emblem("DiamondsTab"), tab.diamondEmblem->texture.get()) << tab.click;
    }
    EXPECT_EQ(TextAt("ShopPanel/TopBar/Coins/Value"), "3000");

    // A coin video watched to its end: the balance grows and the top bar shows it by itself.
    ASSERT_TRUE(Click("ShopPanel/CoinsPage/FreeCoins/ActionButton"));
    ASSERT_TRUE(RunUntil([] { return Active(kAdClose) && TextAt(std::string(kAdClose) + "/Text") != "Skip"; }, 6.0))
        << "the video never ended";
    ASSERT_TRUE(Click(kAdClose));
    ASSERT_TRUE(RunUntil([] { return Cash() == 3500; }, 5.0)) << "the video paid " << Cash() - 3000;
    Tick();
    EXPECT_EQ(TextAt("ShopPanel/TopBar/Coins/Value"), "3500");
    ASSERT_TRUE(RunUntil([] { return Active("SuccessPanelCoins/Box/OkButton"); }, 2.0));
    ASSERT_TRUE(Click("SuccessPanelCoins/Box/OkButton"));

    // The diamond tab leads on to the calendar.
    ASSERT_TRUE(Click("ShopPanel/DiamondsTab"));
    ASSERT_TRUE(Click("ShopPanel/DiamondsPage/DailyDiamonds/ActionButton"));
    EXPECT_TRUE(Active("DailyRewardsPanel"));
    EXPECT_FALSE(Active("ShopPanel"));
}

TEST_F(MenuStoreByHand, TheHourlyGiftIsPaidOnceWhenReadyAndThenCountsDownAgain) {
    // The wait began a little over an hour ago: the gift is ready.
    PlayerPrefs::SetString("TimedRewardsTime", (eng::DateTime::Now() - eng::TimeSpan::FromSeconds(3605)).ToRoundTrip());
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    const std::string claim = "MainMenu/HourlyGift/ClaimButton";
    EXPECT_EQ(TextAt("MainMenu/HourlyGift/TimeDue"), "You prize is ready to be claimed!");
    ASSERT_TRUE(eng::GameObject::Find(claim)->GetComponent<eng::Button>()->interactable);
    ASSERT_TRUE(Click(claim));
    EXPECT_EQ(Cash(), 3250);
    ASSERT_TRUE(Active("GiftClaimed"));
    ASSERT_TRUE(Click("GiftClaimed/Box/OkButton"));
    EXPECT_EQ(TextAt("MainMenu/Coins/Value"), "3250");

    // The next gift is a full hour away, and the button cannot pay it early.
    const std::regex anHourAway("(01:00:00|00:59:5[0-9])");
    const std::string left = TextAt("MainMenu/HourlyGift/TimeDue");
    EXPECT_TRUE(std::regex_match(left, anHourAway)) << left;
    EXPECT_FALSE(eng::GameObject::Find(claim)->GetComponent<eng::Button>()->interactable);
    ClickAt(DrawnRect(claim).center());
    EXPECT_EQ(Cash(), 3250);
    RunFor(2.0);
    EXPECT_NE(TextAt("MainMenu/HourlyGift/TimeDue"), left) << "the countdown runs";
    EXPECT_TRUE(eng::DateTime::ParseRoundTrip(PlayerPrefs::GetString("TimedRewardsTime", ""))) << "the wait is saved";
}

TEST_F(MenuStoreByHand, TheShowroomCameraPushesInWhenTheScreenOpensAndOnEveryNewCharacter) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(Click("MainMenu/PlayButton"));
    const eng::GameObject* cam = eng::GameObject::Find("ShowroomRig/ShowroomCamera");
    ASSERT_TRUE(cam) << "the showroom camera shows with the screen";
    const eng::Vec3 framed{0, 3.0f, -9.0f};
    auto away = [cam, framed] { return glm::distance(cam->transform().localPosition(), framed); };
    EXPECT_GT(away(), 1.0f) << "the screen opens with the camera further back";
    RunFor(1.0);
    EXPECT_LT(away(), 0.05f) << "and pushes in to frame the showcase";
    for (int next = 1; next <= 2; ++next) {
        ASSERT_TRUE(Click("PlayerSelectionPanel/RightButton"));
        EXPECT_EQ(game::PlayerSelection::playerIndex, next);
        EXPECT_GT(away(), 0.5f) << "character " << next << " gets its push-in";
        RunFor(1.0);
        EXPECT_LT(away(), 0.05f) << "character " << next;
    }
}

}  // namespace
