// The menu's side panels: the racing and wheel panels, the rewarded offers and their answers,
// the two unlock questions, the purchase notices, the loading screen and the first-launch cover.
#include "content/uikit/UiKit.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuTuning.h"
#include "content/highway/RoadrushPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "game/behaviours/Show.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/StartGame.h"

#include <string>

namespace content {
namespace {

using namespace UiKit;

/// A question box: title, text, a YES button calling `yes` and a NO button hiding it.
eng::GameObject& Question(const std::string& name, eng::Transform& parent, const std::string& title,
                          const std::string& text, const std::string& yesLabel, std::function<void()> yes,
                          std::function<void(eng::GameObject&)> no) {
    eng::Image& dim = Backdrop(name, parent, {0, 0, 0, 0.6f}, false);
    eng::Image& box = Box("Box", dim.transform(), {960, 500}, {0, 0}, kPanel);
    Label("Title", box.transform(), title, 60, {880, 90}, {0, 160}, kAccent);
    Label("Message", box.transform(), text, 36, {880, 150}, {0, 30});
    Btn("YesButton", box.transform(), yesLabel, {320, 100}, {-190, -160}, kGood, std::move(yes));
    // The handler keeps a reference to the dimmed backdrop, not to the box, so whatever `no` does
    // to the object it is handed applies to the whole question, dimming included.
    eng::Ref<eng::GameObject> self(dim.gameObject());
    Btn("NoButton", box.transform(), "NO", {320, 100}, {190, -160}, kGrey, [self, no] {
        if (self) no(*self);
    });
    return dim.gameObject();
}

// The plain NO answer, used by the two video questions. The unlock questions pass UnlockModeNo
// instead.
void Hide(eng::GameObject& go) { go.SetActive(false); }

/// Puts the price, with its currency's icon, between a question's text and its answers.
void AddPrice(eng::GameObject& question, Currency currency, int amount) {
    // The lookups rest on the names Question gives its parts, "Box" and "Message". If the box is
    // not found, the question is simply left without a price.
    eng::Transform* box = question.transform().Find("Box");
    if (!box) return;
    // The message keeps its top edge at 105 (30 + 75, now 55 + 50) while its bottom edge rises
    // from -45 to 5. That leaves the strip above the buttons, whose tops are at -110, for the
    // price at -50.
    if (eng::Transform* text = box->Find("Message")) Pin(text->gameObject(), {0.5f, 0.5f}, {880, 100}, {0, 55});
    Price("Price", *box, currency, std::to_string(amount), 48, {0.5f, 0.5f}, {0, -50});
}

}  // namespace

// Builds the panels under the canvas and hands them to the menu through its fields. The menu, the
// canvas, the menu's MainMenu and both mode prices are read here, so they must be set before this
// is called.
void BuildSidePanels(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    // The button handlers run after this function has returned, so they capture this reference by
    // value and test it before use.
    eng::Ref<game::MainMenuManager> menu(m);
    eng::Transform& root = parts.canvas->transform();

    // Mode 2's panel: the entry to the highway racing game.
    m.roadrushPanel = content::highway::BuildRoadrushPanel(root);

    // The spin wheel panel: the prize wheel, its offers and its results.
    eng::Image& wheel = Backdrop("FortuneWheel", root, eng::Color::White(), false);
    wheel.sprite = eng::Sprites::Gradient({0.35f, 0.12f, 0.4f}, {0.06f, 0.02f, 0.08f});
    m.fortuneWheel = wheel.gameObject();
    // Besides filling the panel, this call sets the menu's totalSpinsText, spinWithCoinPanel and
    // spinRewardSuccessPanel.
    BuildSpinWheel(parts, wheel.gameObject());

    // The rewarded currency offers.
    m.watchCoinAdPanel = Question("WatchCoinAdPanel", root, "FREE COINS",
                                  "Watch a video for " + std::to_string(game::MainMenuManager::kCoinsPerVideo) + " coins?", "WATCH",
                                  [menu] {
                                      if (!menu) return;
                                      // The question closes before the video is asked for, so it
                                      // is not left open under whatever that request brings up.
                                      game::Show(menu->watchCoinAdPanel, false);
                                      menu->WatchVideoAdCoins();
                                  },
                                  Hide);
    m.watchDiamondAdPanel = Question("WatchDiamondAdPanel", root, "FREE DIAMONDS",
                                     "Watch a video for " + std::to_string(game::MainMenuManager::kDiamondsPerVideo) + " diamonds?",
                                     "WATCH",
                                     [menu] {
                                         if (!menu) return;
                                         game::Show(menu->watchDiamondAdPanel, false);
                                         menu->WatchVideoAdDiamonds();
                                     },
                                     Hide);
    // These two notices carry their amounts as plain text, while the questions above build theirs
    // from kCoinsPerVideo and kDiamondsPerVideo, so changing a constant means changing the words
    // here as well.
    m.successPanelCoins = Notice("SuccessPanelCoins", root, "COINS ADDED", "500 coins are yours.", kGood);
    m.successPanelDiamonds = Notice("SuccessPanelDiamonds", root, "DIAMONDS ADDED", "30 diamonds are yours.", kGood);
    m.failedPanel = Notice("FailedPanel", root, "NO VIDEO", "No video is ready right now. Try again later.", kBad);
    m.videoNotAvailablePanel = Notice("VideoNotAvailablePanel", root, "NO VIDEO", "No video is available. Check your connection.", kBad);

    // Buying modes.
    m.unlockAdvancedModePanel = Question(
        "UnlockAdvancedModePanel", root, "UNLOCK ADVANCED MODES",
        "Open the advanced modes for coins?", "BUY",
        [menu] {
            if (menu) menu->UnlockAdvancedModeYes();
        },
        [menu](eng::GameObject& p) {
            // NO hands the panel to the menu rather than hiding it here, so closing it is up to
            // UnlockModeNo.
            if (menu) menu->UnlockModeNo(p);
        });
    m.unlockHeliModePanel = Question(
        "UnlockHeliModePanel", root, "UNLOCK HELI STRIKE",
        "Open the helicopter mode for diamonds?", "BUY",
        [menu] {
            if (menu) menu->UnlockHeliModeYes();
        },
        [menu](eng::GameObject& p) {
            if (menu) menu->UnlockModeNo(p);
        });
    // Each price is turned into text once, at this point, so a later change to advanceModePrice or
    // heliModePrice does not reach the label. Both panels are dereferenced and must already be
    // assigned.
    AddPrice(*m.unlockAdvancedModePanel, Currency::Coins, m.advanceModePrice);
    AddPrice(*m.unlockHeliModePanel, Currency::Diamonds, m.heliModePrice);
    m.insufficientCash = Notice("InsufficientCash", root, "NOT ENOUGH", "You need more coins or diamonds for this.", kBad);
    m.purchasedSuccessfully = Notice("PurchasedSuccessfully", root, "UNLOCKED!", "The mode is open. Tap SELECT to play.", kGood);

    // Loading the level, and the cover of a first launch.
    eng::Image& loading = Backdrop("Loading", root, eng::Color::White(), false);
    loading.sprite = eng::Sprites::Gradient({0.1f, 0.12f, 0.2f}, {0.0f, 0.0f, 0.02f});
    m.loading = loading.gameObject();
    Label("Title", loading.transform(), "LOADING...", 80, {1000, 120}, {0, 80}, kAccent);
    eng::Slider& bar = eng::CreateSlider("LoadingBar", loading.transform(), {1100, 44}, 0, 1, 0);
    // The bar only displays progress from 0 to 1, driven through m.loadingBar; with interactable
    // off the player cannot drag it.
    bar.interactable = false;
    bar.GetComponent<eng::RectTransform>()->anchoredPosition = {0, -60};
    m.loadingBar = &bar;

    eng::Image& cover = Backdrop("SplashScreen", root, eng::Color::White(), false);
    cover.sprite = eng::Sprites::Gradient({0.12f, 0.12f, 0.18f}, {0.0f, 0.0f, 0.0f});
    m.SplashScreen = cover.gameObject();
    Label("Title", cover.transform(), "IRONSHIFT", 140, {1400, 180}, {0, 60}, kAccent);
    Label("Message", cover.transform(), "Getting your first robot ready...", 44, {1200, 70}, {0, -80});

    // Game is set only after AddComponent has returned, so nothing StartGame runs during that call
    // can count on it.
    m.gameObject().AddComponent<game::StartGame>().Game = m.MainMenu;
}

}  // namespace content
