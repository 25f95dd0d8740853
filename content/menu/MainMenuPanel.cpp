// The main menu: the title, both balances with their video offers, PLAY, the spin wheel and the
// buttons of the pop-up. The panel itself has no graphic, so taps between the buttons reach the
// showpieces behind it.
#include "content/uikit/UiKit.h"
#include "content/menu/MenuParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/behaviours/Show.h"
#include "game/menu/MainMenuManager.h"

namespace content {

using namespace UiKit;

void BuildMainMenuPanel(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    eng::Ref<game::MainMenuManager> menu(m);
    eng::GameObject& panel = Screen("MainMenu", parts.canvas->transform(), true);
    m.MainMenu = panel;

    // The logo takes the top-left corner under the banner; the balances take the top-right, and
    // both fit side by side down to a 4:3 window.
    eng::Text& title = Label("Title", panel.transform(), "IRONSHIFT", 110, {720, 140}, {0, 0}, kAccent);
    title.GetComponent<eng::RectTransform>()->PinTo({0, 1}, {720, 140}, {60, kTopRow});
    title.outlineWidth = 5;
    eng::Text& tag = Label("Tagline", panel.transform(), "Robots that drive. Cars that fight.", 34, {720, 50}, {0, 0});
    tag.GetComponent<eng::RectTransform>()->PinTo({0, 1}, {720, 50}, {60, kTopRow - 140});

    m.CoinsText.emplace_back(&Counter("Coins", panel.transform(), {1, 1}, {-390, kTopRow}, Currency::Coins, [menu] {
        if (menu) game::Show(menu->watchCoinAdPanel, true);
    }));
    m.DiamondText.emplace_back(&Counter("Diamonds", panel.transform(), {1, 1}, {-40, kTopRow}, Currency::Diamonds, [menu] {
        if (menu) game::Show(menu->watchDiamondAdPanel, true);
    }));

    eng::Button& play = Btn("PlayButton", panel.transform(), "PLAY", {420, 150}, {0, 0}, kGood, [menu] {
        if (menu) menu->onMainButtonClicked("Play");
    });
    Pin(play.gameObject(), {1, 0}, {420, 150}, {-260, 130});

    eng::Button& spin = Btn("SpinButton", panel.transform(), "SPIN & WIN", {300, 96}, {0, 0}, kBlue, [menu] {
        if (menu) menu->OnSpinAndWinBtnClick();
    });
    Pin(spin.gameObject(), {0, 0}, {300, 96}, {60, 420});
    eng::Button& daily = Btn("DailyButton", panel.transform(), "DAILY REWARD", {300, 96}, {0, 0}, kGood, [menu] {
        if (menu) game::Show(menu->dailyRewardsPanel, true);
    });
    Pin(daily.gameObject(), {0, 0}, {300, 96}, {60, 530});
    // Rate goes straight to the pop-up; more games, privacy and exit are wired by the pop-up itself.
    const char* side[] = {"RateButton", "MoreButton", "PrivacyButton", "ExitButton"};
    const char* labels[] = {"RATE US", "MORE GAMES", "PRIVACY", "EXIT"};
    for (int i = 0; i < 4; ++i) {
        eng::Button& b = Btn(side[i], panel.transform(), labels[i], {300, 80}, {0, 0}, i == 3 ? kBad : kGrey, nullptr);
        Pin(b.gameObject(), {0, 0}, {300, 80}, {60, 310.0f - i * 95.0f});
    }
    m.dailyRewardsPanel = &Backdrop("DailyRewardsPanel", parts.canvas->transform(), {0, 0, 0, 0.7f}, false).gameObject();
}

}  // namespace content
