// The main menu's hourly gift: a box on the right that counts down to the next gift ("hh:mm:ss")
// and, when it is ready, lights its CLAIM button; a claim pays a few coins and starts the next
// hour. The countdown lives for the whole run of the app and survives restarts through its key.
#include "content/menu/MenuParts.h"
#include "content/menu/RewardTuning.h"
#include "content/uikit/UiKit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/TimedRewards.h"
#include "game/menu/TimedRewardsInterface.h"

#include <string>

namespace content {

using namespace UiKit;

void BuildHourlyGift(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    eng::Ref<game::MainMenuManager> menu(m);

    // The countdown for the whole run of the app: the first menu makes it, later ones find it.
    if (!game::TimedRewards::existing()) eng::GameObject::Create("TimedRewards").AddComponent<game::TimedRewards>();

    eng::Image& box = Rounded("HourlyGift", m.MainMenu->transform(), kPanel, {1, 1}, {330, 220}, {-40, kTopRow - 320});
    box.raycastTarget = false;
    Label("Title", box.transform(), "HOURLY GIFT", 30, {310, 40}, {0, 85}, kAccent);
    CurrencyIcon(box.transform(), Currency::Coins, 40, {0.5f, 0.5f}, {-50, 42});
    Label("Reward", box.transform(), "+" + std::to_string(RewardTuning::HourlyGiftCoins), 34, {120, 44}, {20, 42}, kCoin);
    auto& ui = box.gameObject().AddComponent<game::TimedRewardsInterface>();
    ui.txtTimeDue = &Label("TimeDue", box.transform(), "", 24, {310, 60}, {0, -14});

    eng::GameObject& claimed = Notice("GiftClaimed", parts.canvas->transform(), "GIFT CLAIMED!",
                                      std::to_string(RewardTuning::HourlyGiftCoins) + " coins are yours. The next gift comes in an hour.",
                                      kGood);
    eng::Ref<game::TimedRewardsInterface> self(ui);
    eng::Ref<eng::GameObject> notice(claimed);
    ui.btnClaim = &Btn("ClaimButton", box.transform(), "CLAIM", {220, 56}, {0, -75}, kGood, [self, menu, notice] {
        if (!self) return;
        // The button is pressable only when the gift is ready; the prize is paid with the claim, once.
        if (!game::TimedRewards::instance().canClaim) return;
        self->OnClaimClick();
        namespace K = game::SaveKeys;
        eng::PlayerPrefs::SetInt(K::Cash, eng::PlayerPrefs::GetInt(K::Cash, 0) + RewardTuning::HourlyGiftCoins);
        if (menu) menu->UpdateCash();
        game::Show(notice, true);
    });
    ui.btnClaim->interactable = false;
}

}  // namespace content
