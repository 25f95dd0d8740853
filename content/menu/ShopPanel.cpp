// The shop: a coin tab and a diamond tab, each with its free offer (a video) and the way to win
// more of that currency in the menu, under a top bar with both balances. The main menu's SHOP
// button opens it on the coin tab.
#include "content/menu/MenuParts.h"
#include "content/menu/RewardTuning.h"
#include "content/uikit/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ShopHandler.h"
#include "game/menu/topBAr.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

using namespace UiKit;

/// A tab's emblem, `fill` on clear: a coin (disc) or a diamond (rhombus). The tab lights up by
/// getting the coloured emblem and dims with the grey one.
eng::Sprite Emblem(eng::Color fill, bool diamond) {
    const int n = 64;
    std::vector<uint8_t> px(size_t(n) * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
            const float edge = diamond ? std::abs(u) + std::abs(v) * 0.8f : std::sqrt(u * u + v * v);
            if (edge > 0.95f) continue;
            const float shade = edge > 0.78f ? 0.75f : 1.0f;  // a darker rim
            uint8_t* p = &px[(size_t(y) * n + x) * 4];
            p[0] = static_cast<uint8_t>(fill.r * shade * 255);
            p[1] = static_cast<uint8_t>(fill.g * shade * 255);
            p[2] = static_cast<uint8_t>(fill.b * shade * 255);
            p[3] = 255;
        }
    eng::Sprite s;
    s.texture = std::make_shared<eng::Texture>(n, n, std::move(px));
    s.texture->repeat = false;
    return s;
}

/// A tab button with its emblem on the left; returns the emblem's image.
eng::Image& Tab(const std::string& name, eng::Transform& parent, const std::string& label, float x, std::function<void()> onClick) {
    eng::Button& b = Btn(name, parent, label, {340, 96}, {0, 0}, kGrey, std::move(onClick));
    Pin(b.gameObject(), {0.5f, 1}, {340, 96}, {x, kTopRow - 120});
    if (eng::Transform* text = b.transform().Find("Text")) Pin(text->gameObject(), {0.5f, 0.5f}, {220, 80}, {40, 0});
    eng::Image& emblem = eng::CreateImage("Emblem", b.transform());
    emblem.raycastTarget = false;
    emblem.GetComponent<eng::RectTransform>()->PinTo({0, 0.5f}, {60, 60}, {24, 0});
    return emblem;
}

/// One offer card: a title, the currency with its amount or promise, and an action button.
void Offer(const std::string& name, eng::Transform& page, float x, const std::string& title, Currency currency,
           const std::string& amount, const std::string& line, const std::string& action, eng::Color actionColor,
           std::function<void()> onClick) {
    eng::Image& card = Box(name, page, {560, 480}, {x, 0}, kPanel);
    Label("Title", card.transform(), title, 46, {520, 70}, {0, 185}, kAccent);
    CurrencyIcon(card.transform(), currency, 110, {0.5f, 0.5f}, {0, 80});
    Label("Amount", card.transform(), amount, 52, {520, 60}, {0, -5}, currency == Currency::Coins ? kCoin : kDiamond);
    Label("Line", card.transform(), line, 30, {520, 50}, {0, -62});
    Btn("ActionButton", card.transform(), action, {320, 96}, {0, -170}, actionColor, std::move(onClick));
}

}  // namespace

void BuildShop(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    eng::Ref<game::MainMenuManager> menu(m);
    eng::Image& shop = Backdrop("ShopPanel", parts.canvas->transform(), eng::Color::White(), false);
    shop.sprite = eng::Sprites::Gradient({0.1f, 0.2f, 0.32f}, {0.02f, 0.04f, 0.08f});
    eng::Transform& root = shop.transform();
    eng::Ref<eng::GameObject> self(shop.gameObject());

    eng::Button& back = Btn("BackButton", root, "BACK", {240, 90}, {0, 0}, kGrey, [self] { game::Show(self, false); });
    Pin(back.gameObject(), {0, 1}, {240, 90}, {40, kTopRow});
    // Beside BACK, clear of the top bar down to a 4:3 window.
    eng::Text& heading = Label("Heading", root, "SHOP", 64, {300, 90}, {0, 0}, kAccent);
    Pin(heading.gameObject(), {0, 1}, {300, 90}, {320, kTopRow});

    // The top bar: the coin total refreshed by the bar itself every frame, the diamonds by the menu.
    eng::RectTransform& bar = eng::CreateUiObject("TopBar", root);
    bar.PinTo({1, 1}, {700, 80}, {-40, kTopRow});
    auto& top = bar.gameObject().AddComponent<game::topBAr>();
    top.totalCash = &Counter("Coins", bar.transform(), {0, 0.5f}, {0, 0}, Currency::Coins, nullptr);
    m.DiamondText.emplace_back(&Counter("Diamonds", bar.transform(), {1, 0.5f}, {0, 0}, Currency::Diamonds, nullptr));

    eng::RectTransform& coins = eng::CreateUiObject("CoinsPage", root);
    coins.PinTo({0.5f, 0.5f}, {1200, 480}, {0, -100});
    eng::RectTransform& diamonds = eng::CreateUiObject("DiamondsPage", root);
    diamonds.PinTo({0.5f, 0.5f}, {1200, 480}, {0, -100});

    auto& tabs = shop.gameObject().AddComponent<game::ShopHandler>();
    eng::Ref<game::ShopHandler> handler(tabs);
    tabs.coins = coins.gameObject();
    tabs.diamonds = diamonds.gameObject();
    const eng::Color dim{0.66f, 0.69f, 0.74f};  // reads on the grey tab, but plainly not lit
    tabs.goldGrey = Emblem(dim, false);
    tabs.GoldYellow = Emblem(kCoin, false);
    tabs.diamondsGrey = Emblem(dim, true);
    tabs.DiamondsPurple = Emblem({0.7f, 0.45f, 1.0f}, true);
    tabs.CoinsBtn = Tab("CoinsTab", root, "COINS", -180, [handler] {
        if (handler) handler->OnCoinsClicked();
    });
    tabs.diamondsBtn = Tab("DiamondsTab", root, "DIAMONDS", 180, [handler] {
        if (handler) handler->onDiamondsClicked();
    });

    const int bestCoins = RewardTuning::WheelPrize[7];
    Offer("FreeCoins", coins.transform(), -310, "FREE COINS", Currency::Coins,
          "+" + std::to_string(game::MainMenuManager::kCoinsPerVideo), "Watch a short video", "WATCH", kBlue, [menu] {
              if (menu) menu->WatchVideoAdCoins();
          });
    Offer("WinCoins", coins.transform(), 310, "SPIN & WIN", Currency::Coins, "UP TO " + std::to_string(bestCoins),
          "Turn the prize wheel", "SPIN", kGood, [menu, self] {
              game::Show(self, false);
              if (menu) menu->OnSpinAndWinBtnClick();
          });
    Offer("FreeDiamonds", diamonds.transform(), -310, "FREE DIAMONDS", Currency::Diamonds,
          "+" + std::to_string(game::MainMenuManager::kDiamondsPerVideo), "Watch a short video", "WATCH", kBlue, [menu] {
              if (menu) menu->WatchVideoAdDiamonds();
          });
    Offer("DailyDiamonds", diamonds.transform(), 310, "DAILY REWARDS", Currency::Diamonds, "EVERY DAY",
          "Come back daily for prizes", "OPEN", kGood, [menu, self] {
              game::Show(self, false);
              if (menu) game::Show(menu->dailyRewardsPanel, true);
          });
    tabs.OnCoinsClicked();

    // The main menu's way in, above PLAY.
    eng::Button& open = Btn("ShopButton", m.MainMenu->transform(), "SHOP", {300, 96}, {0, 0}, kAccent, [self, handler] {
        game::Show(self, true);
        if (handler) handler->OnCoinsClicked();
    });
    Pin(open.gameObject(), {1, 0}, {300, 96}, {-320, 305});
}

}  // namespace content
