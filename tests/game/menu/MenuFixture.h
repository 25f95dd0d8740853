// A headless engine with the scripted ad network, clean saved progress, settings and menu
// selection, every opened address recorded, and a small menu built in code: the panels as plain
// objects and a grid of twelve level buttons with their four children.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuLinks.h"
#include "game/menu/MenuSelection.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Brings the engine's shared services to a known state before a menu test and releases them after
// it. SetUp installs one scripted ad network and a link handler that records into `opened`. A test
// then calls StartAds if it needs ads and BuildMenu for the menu, and reads the outcome through
// Shown, ChildShown and Sent. Panel hangs its objects under `canvas`, so `canvas` must be set
// first: BuildMenu does this itself, and a derived fixture with its own screen has to do the same.
class MenuTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
        eng::Analytics::ClearCaptured();
        eng::Application::Reset();
        eng::Network::SetOverride(true);
        MenuLinks::RegisterDefaults();
        opened.clear();
        eng::LinkOpener::SetHandler([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
        net = std::make_shared<ads::ScriptedAdNetwork>();
        // The same object fills both places, so `net` scripts and records the calls made through
        // either one.
        ads::AdSystem::Get().SetNetworks(net, net);
    }
    void TearDown() override {
        net.reset();
        GameTest::TearDown();
        // The handler captured `this`, so it must be replaced before the fixture is destroyed.
        eng::LinkOpener::SetHandler({});
        eng::Network::SetOverride(std::nullopt);
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
    }

    /// The ad manager, 2 s in: its first loads are answered, so a rewarded video is ready.
    AdsManager& StartAds() {
        auto& m = eng::GameObject::Create("AdsManager").AddComponent<AdsManager>();
        RunFor(2.1);
        // Forgets the calls made while starting, so a test counts only those it causes itself.
        net->ClearCalls();
        return m;
    }

    /// A hidden panel under the canvas.
    eng::Ref<eng::GameObject> Panel(const std::string& name, bool shown = false) {
        // Dereferences `canvas` without a check, so a canvas has to exist by now.
        eng::GameObject& go = eng::CreateUiObject(name, canvas->transform()).gameObject();
        go.SetActive(shown);
        return go;
    }

    /// A menu with every panel, nine highlighters and `buttons` level buttons. Start runs on the
    /// next frame; a returning player (tutorial done) unless `firstLaunch`.
    MainMenuManager& BuildMenu(bool firstLaunch = false, int buttons = 12) {
        if (!firstLaunch) eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        canvas = &eng::CreateCanvas("MenuCanvas").gameObject();
        eng::GameObject& host = eng::GameObject::Create("MainMenuManager");
        auto& m = host.AddComponent<MainMenuManager>();
        // The advanced mode's 3000 is above both starting amounts; the heli mode's 80 is above the
        // 50 gems but below the 1000 coins.
        m.StartingCoins = 1000;
        m.StartingGems = 50;
        m.advanceModePrice = 3000;
        m.heliModePrice = 80;
        m.MainMenu = Panel("MainMenu", true);
        // Walks pointers to the fields, so each one gets its own object. They are all named
        // "Panel", so tell them apart by field, not by name.
        for (auto* f : {&m.dailyRewardsPanel, &m.PlayerSelectionPanel, &m.ModeSelection, &m.levelPanel, &m.roadrushPanel,
                        &m.advancedModeSelection, &m.unlockAdvancedModePanel, &m.unlockHeliModePanel, &m.insufficientCash,
                        &m.purchasedSuccessfully, &m.selectModeBtn, &m.selectBtnLevel, &m.loading, &m.SplashScreen,
                        &m.fortuneWheel, &m.watchCoinAdPanel, &m.watchDiamondAdPanel, &m.successPanelCoins,
                        &m.successPanelDiamonds, &m.failedPanel, &m.videoNotAvailablePanel, &m.spinRewardSuccessPanel,
                        &m.spinWithCoinPanel})
            *f = Panel("Panel");
        // These three start shown, unlike the panels above, so finding one hidden later means that
        // the menu hid it.
        m.WatchVideoTounlockModeBtn = Panel("WatchVideoButton", true);
        m.advancedModeLockedIcon = Panel("AdvancedLock", true);
        m.heliModeLockedIcon = Panel("HeliLock", true);
        m.WatchVideoCounterText = &eng::CreateText("Counter", canvas->transform(), "");
        m.levelDescriptionText = &eng::CreateText("Description", canvas->transform(), "");
        m.levelDescriptions = {"one", "two", "three"};
        m.CoinsText = {&eng::CreateText("Coins", canvas->transform(), "")};
        m.DiamondText = {&eng::CreateText("Diamonds", canvas->transform(), "")};
        m.loadingBar = &eng::CreateSlider("LoadingBar", canvas->transform());
        for (int i = 0; i < MainMenuManager::kModeCount; ++i) m.modeHighligters.push_back(Panel("Highlight"));
        for (int i = 0; i < buttons; ++i) {
            // ChildShown looks children up by number, so creation order matters: 0 Lock, 1 Label,
            // 2 Marker, 3 Highlight. The first two start shown, the last two hidden.
            eng::RectTransform& b = eng::CreateUiObject("Level" + std::to_string(i), canvas->transform());
            b.gameObject().AddComponent<eng::Button>();
            eng::CreateUiObject("Lock", b.transform());
            eng::CreateText("Label", b.transform(), "");
            eng::CreateUiObject("Marker", b.transform()).gameObject().SetActive(false);
            eng::CreateUiObject("Highlight", b.transform()).gameObject().SetActive(false);
            m.levelButtons.emplace_back(b.gameObject().GetComponent<eng::Button>());
        }
        // No frame has run yet, so a test can still change fields or saved values before its first
        // Tick.
        return m;
    }

    // Looks at the object's own flag: a shown panel under a hidden parent still counts, and an
    // empty reference gives false.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
    static bool ChildShown(const eng::Ref<eng::Button>& b, int child) {
        return b->transform().GetChild(child)->gameObject().activeSelf();
    }
    static bool Sent(const std::string& text) {
        const auto events = eng::Analytics::Captured();
        return std::any_of(events.begin(), events.end(), [&](const eng::AnalyticsEvent& e) { return e.text == text; });
    }

    eng::GameObject* canvas = nullptr;
    std::shared_ptr<ads::ScriptedAdNetwork> net;
    std::vector<std::string> opened;
};

}  // namespace game::test
