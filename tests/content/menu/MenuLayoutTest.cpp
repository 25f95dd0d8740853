// Every menu screen laid out at 16:9 and 4:3 with the banner strip shown at the top, as a player
// sees it: no title, counter or button sits under the banner or off the edge of the window, and
// the things the player must read at a glance (prices with their currency, how to earn the
// character that is not for sale) are there. Pictures go to $IRONSHIFT_SHOTS_DIR when it is set.
#include "content/menu/MenuSceneFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/ads/DemoAdUiView.h"

#include <algorithm>
#include <sstream>
#include <tuple>

namespace {

using content::test::MenuScene;
using eng::PlayerPrefs;

class MenuLayout : public MenuScene {
protected:
    void TearDown() override {
        view.reset();  // its canvas goes with the engine
        MenuScene::TearDown();
    }

    /// A new engine with the menu's scenes, for the next window size (the saved progress stays).
    void FreshEngine() {
        engine.reset();
        display.reset();
        view.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{true, 12345, dataDir->path()});
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterSplashScene();
        content::RegisterMenuScene();
    }

    /// Opens a window of `w`x`h`, loads the menu and puts the banner strip where the game puts it.
    bool Open(int w, int h) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = eng::Display::Open({w, h, false, "menu layout", false});
        if (!display) return false;
        eng::InstallRenderer(*engine, display.get());
        LoadMenu();
        view = std::make_unique<ads::DemoAdUiView>();
        view->ShowBanner(ads::BannerPosition::Top, {});
        Tick();
        banner = eng::GameObject::Find("DemoAds/Banner");
        return banner != nullptr;
    }

    static std::string PathOf(const eng::GameObject& go) {
        std::string path = go.name;
        for (const eng::Transform* p = go.transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
        return path;
    }

    /// Every text and button showing on `screen` keeps clear of the banner and inside the window.
    void ExpectReadable(const std::string& shot, const char* screen) {
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) {
            Tick();
            display->SaveScreenshot(std::string(dir) + "/" + shot + ".png");
        }
        eng::GameObject* root = eng::GameObject::Find(screen);
        ASSERT_TRUE(root) << shot << ": " << screen << " is not showing";
        const eng::ScreenRect strip = banner->GetComponent<eng::RectTransform>()->GetScreenRect();
        const eng::ScreenRect window{{0, 0}, display->size()};
        auto check = [&](const eng::Component& c) {
            const eng::ScreenRect r = c.gameObject().GetComponent<eng::RectTransform>()->GetScreenRect();
            if (r.empty()) return;
            EXPECT_TRUE(r.Intersect(strip).empty()) << shot << ": the banner covers " << PathOf(c.gameObject());
            EXPECT_TRUE(r.min.x >= window.min.x - 0.5f && r.min.y >= window.min.y - 0.5f &&
                        r.max.x <= window.max.x + 0.5f && r.max.y <= window.max.y + 0.5f)
                << shot << ": " << PathOf(c.gameObject()) << " leaves the window (" << r.min.x << "," << r.min.y
                << " .. " << r.max.x << "," << r.max.y << ")";
        };
        for (const eng::Text* t : root->GetComponentsInChildren<eng::Text>())
            if (!t->text.empty()) {
                check(*t);
                ExpectFits(shot, *t);
            }
        for (const eng::Button* b : root->GetComponentsInChildren<eng::Button>()) check(*b);

        // The screen's own widgets (headings, BACK, counters, cards) never lie over each other.
        std::vector<const eng::GameObject*> widgets;
        for (int i = 0; i < root->transform().childCount(); ++i) {
            const eng::GameObject& go = root->transform().GetChild(i)->gameObject();
            const bool counter = go.transform().Find("Value") != nullptr;
            if (go.activeSelf() && (go.GetComponent<eng::Text>() || go.GetComponent<eng::Button>() || counter))
                widgets.push_back(&go);
        }
        for (size_t i = 0; i < widgets.size(); ++i)
            for (size_t j = i + 1; j < widgets.size(); ++j) {
                const eng::ScreenRect a = widgets[i]->GetComponent<eng::RectTransform>()->GetScreenRect();
                const eng::ScreenRect b = widgets[j]->GetComponent<eng::RectTransform>()->GetScreenRect();
                EXPECT_TRUE(a.Intersect(b).empty()) << shot << ": " << widgets[i]->name << " overlaps " << widgets[j]->name;
            }
    }

    /// A showing text stays inside its box: no line wider than the box, no more lines than it holds
    /// (a line's height includes the gap under it, hence the small allowance).
    static void ExpectFits(const std::string& shot, const eng::Text& t) {
        const eng::Canvas* canvas = t.gameObject().GetComponentInParent<eng::Canvas>();
        const eng::ScreenRect r = t.gameObject().GetComponent<eng::RectTransform>()->GetScreenRect();
        if (!canvas || r.empty()) return;
        const float k = canvas->ScaleFactor();
        const float w = r.width() / k, h = r.height() / k;
        const eng::Font& font = t.GetFont();
        const auto lines = eng::Text::BreakLines(font, eng::DecodeUtf8(t.text), t.fontSize, t.wrap ? w : 0.0f);
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, font.MeasureWidth(line, t.fontSize));
        const float tall = static_cast<float>(lines.size()) * font.LineHeight(t.fontSize) * t.lineSpacing;
        EXPECT_LE(widest, w + 1.0f) << shot << ": \"" << t.text << "\" runs out of the side of " << PathOf(t.gameObject());
        EXPECT_LE(tall, h * 1.15f + 1.0f) << shot << ": \"" << t.text << "\" takes " << lines.size()
                                          << " lines, more than " << PathOf(t.gameObject()) << " holds";
    }

    /// Shows `path` (and `parent` first, when the pop-up lives on a screen) and checks it as a screen,
    /// its box's own widgets included; hides both again.
    void ExpectPopUpReadable(const std::string& shot, const std::string& parent, const std::string& path) {
        eng::GameObject* host = parent.empty() ? nullptr : eng::ui::FindIncludingHidden(parent);
        if (host) host->SetActive(true);
        eng::GameObject* popup = eng::ui::FindIncludingHidden(path);
        ASSERT_TRUE(popup) << path;
        popup->SetActive(true);
        Tick(2);
        ExpectReadable(shot, path.c_str());
        if (popup->transform().Find("Box")) ExpectReadable(shot + "-box", (path + "/Box").c_str());
        popup->SetActive(false);
        if (host) host->SetActive(false);
        Tick();
    }

    /// No two of the widgets directly under `path` lie over each other.
    static void ExpectNoOverlapUnder(const std::string& shot, const std::string& path) {
        const eng::GameObject* root = eng::GameObject::Find(path);
        ASSERT_TRUE(root) << shot << ": " << path << " is not showing";
        std::vector<const eng::GameObject*> parts;
        for (int i = 0; i < root->transform().childCount(); ++i) {
            const eng::GameObject& go = root->transform().GetChild(i)->gameObject();
            if (go.activeSelf() && go.GetComponent<eng::RectTransform>()) parts.push_back(&go);
        }
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const eng::ScreenRect a = parts[i]->GetComponent<eng::RectTransform>()->GetScreenRect();
                const eng::ScreenRect b = parts[j]->GetComponent<eng::RectTransform>()->GetScreenRect();
                EXPECT_TRUE(a.Intersect(b).empty()) << shot << ": " << PathOf(*parts[i]) << " lies over " << parts[j]->name;
            }
    }

    /// The price showing on the character screen carries the icon of its currency.
    static void ExpectPriceIcon(const std::string& shot) {
        for (const auto& [price, icon] : {std::pair{"PriceByCoins", "CoinIcon"}, std::pair{"PriceByGems", "DiamondIcon"}}) {
            const eng::GameObject* row = eng::GameObject::Find(std::string("PlayerSelectionPanel/") + price);
            if (!row) continue;
            EXPECT_TRUE(row->transform().Find(icon) && row->transform().Find(icon)->gameObject().activeInHierarchy())
                << shot << ": " << price << " shows no " << icon;
        }
    }

    std::unique_ptr<ads::DemoAdUiView> view;
    eng::GameObject* banner = nullptr;
};

struct Aspect {
    int w, h;
    const char* tag;
};
constexpr Aspect kAspects[] = {{1280, 720, "16x9"}, {1024, 768, "4x3"}};

TEST_F(MenuLayout, NoScreenPutsATitleCounterOrButtonUnderTheBannerAtEitherAspect) {
    for (const Aspect& a : kAspects) {
        SCOPED_TRACE(a.tag);
        FreshEngine();
        if (!Open(a.w, a.h)) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
        const std::string t = a.tag;
        ExpectReadable("main-" + t, "MainMenu");
        // Every showpiece stays in view beside the main menu's buttons, where a tap can reach it.
        const eng::ScreenRect window{{0, 0}, display->size()};
        for (const char* piece : {"CarShowpiece", "HeliShowpiece", "RobotShowpiece", "SpaceShipShowpiece", "BusShowpiece"}) {
            const eng::Vec2 at = content::test::ScreenPointOf(*eng::GameObject::Find(piece));
            EXPECT_TRUE(window.Contains(at)) << t << ": " << piece << " is off screen";
            for (const eng::Button* b : eng::GameObject::Find("MainMenu")->GetComponentsInChildren<eng::Button>())
                EXPECT_FALSE(b->gameObject().GetComponent<eng::RectTransform>()->GetScreenRect().Contains(at))
                    << t << ": " << piece << " sits under " << PathOf(b->gameObject());
        }
        Tap("MainMenu/PlayButton");
        RunFor(1.2);
        for (int c = 0; c < 5; ++c) {
            const std::string shot = "character" + std::to_string(c) + "-" + t;
            ExpectReadable(shot, "PlayerSelectionPanel");
            ExpectPriceIcon(shot);
            EXPECT_TRUE(eng::ui::FindIncludingHidden("Character" + std::to_string(c) + "/Robot/PlayerMarker"));
            EXPECT_FALSE(eng::GameObject::Find("Character" + std::to_string(c) + "/Robot/PlayerMarker"))
                << shot << ": a model on show wears no player marker";
            const bool forSale = c != 0 && c != 4;
            EXPECT_EQ(forSale, eng::GameObject::Find("PlayerSelectionPanel/PriceByCoins") ||
                                   eng::GameObject::Find("PlayerSelectionPanel/PriceByGems"))
                << shot;
            // The character that is not sold says how it is earned instead.
            const eng::GameObject* note = eng::GameObject::Find("PlayerSelectionPanel/EarnedNote/HowTo");
            EXPECT_EQ(c == 4, note != nullptr) << shot;
            if (note) {
                EXPECT_NE(note->GetComponent<eng::Text>()->text.find("LEVEL 6"), std::string::npos);
            }
            Tap("PlayerSelectionPanel/RightButton");
            RunFor(1.2);
        }
        Tap("PlayerSelectionPanel/NextButton");
        Tap("ModeSelection/ModeCard4");
        ExpectReadable("modes-" + t, "ModeSelection");
        EXPECT_TRUE(eng::GameObject::Find("ModeCard3/Lock/Padlock") && eng::GameObject::Find("ModeCard3/Lock/Price/CoinIcon"));
        EXPECT_TRUE(eng::GameObject::Find("ModeCard8/Lock/Padlock") && eng::GameObject::Find("ModeCard8/Lock/Price/DiamondIcon"));
        // The two modes for sale ask with their price and its currency.
        for (const auto& [card, panel, icon] : {std::tuple{"ModeSelection/ModeCard3", "UnlockAdvancedModePanel", "CoinIcon"},
                                                std::tuple{"ModeSelection/ModeCard8", "UnlockHeliModePanel", "DiamondIcon"}}) {
            Tap(card);
            ExpectReadable(std::string(panel) + "-" + t, panel);
            EXPECT_TRUE(eng::GameObject::Find(std::string(panel) + "/Box/Price/" + icon)) << panel;
            Tap((std::string(panel) + "/Box/NoButton").c_str());
        }
        Tap("ModeSelection/ModeCard4");
        Tap("ModeSelection/SelectModeButton");
        ExpectReadable("levels-" + t, "LevelPanel");
        EXPECT_FALSE(eng::GameObject::Find("Level1/Lock")) << "the first level is open";
        EXPECT_TRUE(eng::GameObject::Find("Level2/Lock/Padlock/Shackle")) << "a locked level shows a padlock";
        ASSERT_TRUE(eng::GameObject::Find("LevelPanel/ModeName"));
        EXPECT_EQ(eng::GameObject::Find("LevelPanel/ModeName")->GetComponent<eng::Text>()->text, "FREE FIGHT")
            << "the level grid says whose levels it shows";
        Tap("LevelPanel/BackButton");
        Tap("ModeSelection/ModeCard2");
        Tap("ModeSelection/SelectModeButton");
        ExpectReadable("roadrush-" + t, "RoadrushPanel");
        Tap("RoadrushPanel/BackButton");
        Tap("ModeSelection/BackButton");
        Tap("PlayerSelectionPanel/BackButton");
        Tap("MainMenu/SpinButton");
        ExpectReadable("wheel-" + t, "FortuneWheel");
        Tap("FortuneWheel/BackButton");
        Tap("MainMenu/DailyButton");
        ExpectReadable("calendar-" + t, "DailyRewardsPanel");
    }
}

// Every pop-up of the menu, the shop's two tabs and a calendar with a day to claim, at 16:9 and
// 4:3: each reads inside its box, and the day cards keep their name, currency, amount and the
// "TODAY!" badge apart.
TEST_F(MenuLayout, EveryPopUpTheShopAndTheDayCardsReadAtEitherAspect) {
    struct PopUp {
        const char* parent;
        const char* path;
    };
    const PopUp popups[] = {
        {"", "WatchCoinAdPanel"},          {"", "WatchDiamondAdPanel"},
        {"", "SuccessPanelCoins"},         {"", "SuccessPanelDiamonds"},
        {"", "FailedPanel"},               {"", "VideoNotAvailablePanel"},
        {"", "InsufficientCash"},          {"", "PurchasedSuccessfully"},
        {"", "Loading"},                   {"", "SplashScreen"},
        {"", "DailyRewardSuccess"},        {"", "DailyVideoNotAvailable"},
        {"", "LoadingAdPanel"},            {"", "GiftClaimed"},
        {"PlayerSelectionPanel", "PlayerSelectionPanel/PurchasedPanel"},
        {"PlayerSelectionPanel", "PlayerSelectionPanel/InsufficientCoins"},
        {"PlayerSelectionPanel", "PlayerSelectionPanel/InsufficientGems"},
        {"FortuneWheel", "FortuneWheel/RewardedVideoSpinPanel"},
        {"FortuneWheel", "FortuneWheel/SpinWithCoinPanel"},
        {"FortuneWheel", "FortuneWheel/NotEnoughCoinsPanel"},
        {"FortuneWheel", "FortuneWheel/SpinRewardSuccessPanel"},
        {"ModeSelection", "ModeSelection/AdvancedModeSelection"},
    };
    for (const Aspect& a : kAspects) {
        SCOPED_TRACE(a.tag);
        FreshEngine();
        PlayerPrefs::DeleteKey("LastReward");
        PlayerPrefs::DeleteKey("LastRewardTime");
        if (!Open(a.w, a.h)) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
        const std::string t = a.tag;

        // The calendar opens by itself with day 1 to claim.
        ASSERT_TRUE(eng::GameObject::Find("DailyRewardsPanel/Frame/ClaimButton"));
        ExpectReadable("calendar-today-" + t, "DailyRewardsPanel");
        ASSERT_TRUE(eng::GameObject::Find("Cards/Day1/Today")) << "the claimable card wears its badge";
        for (int day = 1; day <= 7; ++day) ExpectNoOverlapUnder("calendar-today-" + t, "Cards/Day" + std::to_string(day));
        Tap("DailyRewardsPanel/Frame/ClaimButton");
        ExpectPopUpReadable("daily-result-" + t, "", "DailyRewardResult");
        Tap("MainMenu/DailyButton");  // the claimed card wears its tick where the badge was
        ExpectNoOverlapUnder("calendar-claimed-" + t, "Cards/Day1");
        Tap("DailyRewardsPanel/CloseButton");

        for (const PopUp& p : popups) {
            std::string shot = p.path;
            std::replace(shot.begin(), shot.end(), '/', '-');
            ExpectPopUpReadable(shot + "-" + t, p.parent, p.path);
        }
        // The confirmation pop-up, filled for each of its questions by the main menu's buttons.
        for (const char* button : {"RateButton", "MoreButton", "PrivacyButton", "ExitButton"}) {
            Tap((std::string("MainMenu/") + button).c_str());
            ASSERT_TRUE(eng::GameObject::Find("PopUp/Panel")) << button;
            ExpectReadable(std::string("popup-") + button + "-" + t, "PopUp/Panel/Box");
            Tap("PopUp/Panel/Box/NoButton");
        }

        ExpectReadable("main-gift-" + t, "MainMenu/HourlyGift");
        Tap("MainMenu/ShopButton");
        ExpectReadable("shop-coins-" + t, "ShopPanel");
        ExpectReadable("shop-coins-" + t, "ShopPanel/CoinsPage/FreeCoins");
        Tap("ShopPanel/DiamondsTab");
        ExpectReadable("shop-diamonds-" + t, "ShopPanel");
        ExpectReadable("shop-diamonds-" + t, "ShopPanel/DiamondsPage/DailyDiamonds");
    }
}

}  // namespace

namespace {

using content::test::MenuScene;

// Behind the main menu the yard fades into the haze before the camera's far plane, the ground
// runs on past it and the sky under the horizon is the haze's colour: no edge, no band.
TEST_F(MenuScene, TheYardMeetsTheSkyInTheHaze) {
    LoadMenu();
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_TRUE(cam);
    EXPECT_TRUE(eng::RenderSettings::fog);
    EXPECT_LE(eng::RenderSettings::fogEndDistance, cam->farClipPlane);
    const eng::GameObject* ground = eng::GameObject::Find("Ground");
    ASSERT_TRUE(ground);
    const eng::Bounds b = ground->GetComponent<eng::MeshRenderer>()->bounds();
    const eng::Vec3 at = cam->transform().position();
    for (float room : {b.max().x - at.x, at.x - b.min().x, b.max().z - at.z}) {
        EXPECT_GT(room, cam->farClipPlane);
    }
    ASSERT_TRUE(eng::RenderSettings::skybox);
    EXPECT_EQ(eng::RenderSettings::skybox->GetColor("_BottomColor"), eng::RenderSettings::fogColor);
    EXPECT_EQ(eng::RenderSettings::skybox->GetColor("_HorizonColor"), eng::RenderSettings::fogColor);
}

}  // namespace
