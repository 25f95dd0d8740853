// The daily reward calendar of the menu: seven day cards, the claim button and the countdown in
// the menu's dailyRewardsPanel, and the claim result with its video double, its notices and the
// cover shown while the video loads. The calendar itself lives for the whole run of the app.
#include "content/menu/MenuParts.h"
#include "content/menu/RewardTuning.h"
#include "content/sounds/SoundBank.h"
#include "content/uikit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/behaviours/HideAfterDelay.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/DailyRewardUI.h"
#include "game/menu/DailyRewards.h"
#include "game/menu/DailyRewardsInterface.h"
#include "game/menu/MainMenuManager.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using namespace UiKit;

constexpr eng::Vec2 kCardSize{180, 270};
constexpr float kCardGap = 192;

/// A card face: a vertical gradient, and for a claimed card a tick across it.
eng::Sprite CardFace(eng::Color top, eng::Color bottom, bool tick) {
    const int w = 110, h = 150;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
        const float vx = bx - ax, vy = by - ay;
        const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        return std::hypot(px - ax - t * vx, py - ay - t * vy);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float f = static_cast<float>(y) / static_cast<float>(h - 1);
            eng::Color c{top.r + (bottom.r - top.r) * f, top.g + (bottom.g - top.g) * f, top.b + (bottom.b - top.b) * f, 1};
            if (tick) {
                const float fx = x + 0.5f, fy = y + 0.5f;
                // In the card's bottom band, under the amount, where the claimable card wears
                // its "TODAY!" badge: clear of the day's name, its icon and its amount.
                const float d = std::min(segment(fx, fy, 43, 132, 51, 140), segment(fx, fy, 51, 140, 67, 124));
                if (d < 4.0f) c = kGreen;
            }
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            p[3] = 255;
        }
    }
    eng::Sprite s;
    s.texture = std::make_shared<eng::Texture>(w, h, std::move(px));
    s.texture->repeat = false;
    return s;
}

game::DailyRewardUI& Card(eng::Transform& row, int day, const RewardTuning::Day& pays) {
    eng::Image& bg = eng::CreateImage("Day" + std::to_string(day), row);
    bg.sprite = CardFace({0.2f, 0.3f, 0.55f}, {0.08f, 0.12f, 0.26f}, false);
    bg.raycastTarget = false;
    bg.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, kCardSize, {(day - 4) * kCardGap, 0});
    auto& card = bg.gameObject().AddComponent<game::DailyRewardUI>();
    card.imgBackground = bg;
    // Top to bottom: the day's name, the currency, the amount, and a band at the foot that holds
    // the "TODAY!" badge on the claimable card and the tick on a claimed one.
    card.txtDay = &Label("Day", bg.transform(), "Day " + std::to_string(day), 34, {170, 50}, {0, 97});
    CurrencyIcon(bg.transform(), pays.diamonds ? Currency::Diamonds : Currency::Coins, 80, {0.5f, 0.5f}, {0, 28});
    card.txtReward = &Label("Amount", bg.transform(), std::to_string(pays.amount), 42, {170, 56}, {0, -46});
    eng::Image& today = Rounded("Today", bg.transform(), kGreen, {0.5f, 0}, {150, 44}, {0, 8});
    Caption("Text", today.transform(), "TODAY!", 30);
    today.gameObject().SetActive(false);
    card.modeHighlighter = today.gameObject();
    card.rewardPref = pays.diamonds ? game::SaveKeys::Diamonds : game::SaveKeys::Cash;
    card.rewardVal = pays.amount;
    card.rewardTitle = std::to_string(pays.amount);
    card.rewardTitleValue = pays.diamonds ? "Diamonds" : "Coins";
    card.rewardCategory = card.rewardTitleValue;
    card.availableSprite = CardFace(kGold, kOrange, false);
    card.claimedSprite = CardFace({0.4f, 0.42f, 0.48f}, {0.22f, 0.24f, 0.28f}, true);
    card.availableColor = kGold;
    card.claimedColor = kGrey;
    card.idleSprite = bg.sprite;
    return card;
}

eng::GameObject& Sound(eng::Transform& parent) {
    eng::GameObject& go = eng::GameObject::Create("ClaimSound", parent);
    auto& audio = go.AddComponent<eng::AudioSource>();
    audio.clip = SoundBank::Get().Clip(SoundBank::kRewardClaim);
    go.SetActive(false);
    return go;
}

}  // namespace

void BuildDailyRewards(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    eng::Transform& root = parts.canvas->transform();

    // The calendar for the whole run of the app: the first menu makes it, later ones find it.
    if (!game::DailyRewards::existing()) {
        eng::GameObject& host = eng::GameObject::Create("DailyRewards");
        auto& calendar = host.AddComponent<game::DailyRewards>();
        for (const auto& day : RewardTuning::Calendar) calendar.rewards.push_back(day.amount);
    }

    eng::GameObject& panel = *m.dailyRewardsPanel;
    eng::Transform& calendar = panel.transform();
    eng::Image& frame = Box("Frame", calendar, {1440, 700}, {0, -30}, kPanel);
    Label("Title", frame.transform(), "DAILY REWARDS", 72, {1200, 100}, {0, 270}, kAccent);
    Label("Hint", frame.transform(), "Come back every day for a bigger prize. Miss a day and it starts again.", 30,
          {1340, 50}, {0, 200});
    eng::RectTransform& row = eng::CreateUiObject("Cards", frame.transform());
    row.PinTo({0.5f, 0.5f}, {1380, 300}, {0, 10});

    eng::GameObject& host = eng::CreateUiObject("DailyRewardsInterface", root).gameObject();
    auto& ui = host.AddComponent<game::DailyRewardsInterface>();
    for (int day = 1; day <= static_cast<int>(RewardTuning::Calendar.size()); ++day)
        ui.dailyRewardCards.push_back(Card(row.transform(), day, RewardTuning::Calendar[static_cast<size_t>(day - 1)]).gameObject());

    eng::Ref<game::DailyRewardsInterface> self(ui);
    ui.btnClaim = &Btn("ClaimButton", frame.transform(), "CLAIM", {380, 110}, {0, -250}, kGood, [self] {
        if (self) self->OnClaimClick();
    });
    ui.txtTimeDue = &Label("TimeDue", frame.transform(), "", 40, {1300, 70}, {0, -250}, kGold);
    ui.txtTimeDue->gameObject().SetActive(false);
    eng::Ref<eng::GameObject> panelRef(panel);
    eng::Button& close = Btn("CloseButton", calendar, "X", {90, 90}, {0, 0}, kBad, [panelRef] { game::Show(panelRef, false); });
    Pin(close.gameObject(), {0.5f, 0.5f}, {90, 90}, {680, 290});

    // The claim's result, with the offer to add twice as much again for a video.
    eng::Image& result = Backdrop("DailyRewardResult", root, {0, 0, 0, 0.6f}, false);
    eng::Image& box = Box("Box", result.transform(), {1000, 560}, {0, 0}, kPanel);
    Label("Title", box.transform(), "REWARD CLAIMED!", 66, {920, 90}, {0, 200}, kGold);
    ui.txtReward = &Label("Reward", box.transform(), "", 48, {920, 80}, {0, 100});
    eng::Image& note = Rounded("DoubleNote", box.transform(), kOverlay, {0.5f, 0.5f}, {800, 70}, {0, 5});
    Caption("Text", note.transform(), "Watch a video and get twice as much again!", 32, kCyan);
    ui.doubleRewardTextPanel = note.gameObject();
    ui.doubleRewardBtn = &Btn("DoubleButton", box.transform(), "WATCH  x2", {340, 110}, {-190, -170}, kBlue, [self] {
        if (self) self->OnDoubleRewardBtnClick();
    });
    Btn("CloseButton", box.transform(), "COLLECT", {340, 110}, {190, -170}, kGood, [self] {
        if (self) self->OnCloseRewardsClick();
    });
    ui.panelReward = result.gameObject();
    ui.claimSound = Sound(result.transform());

    ui.videoNotAvailablePanel = Notice("DailyVideoNotAvailable", root, "NO VIDEO", "No video is available right now. Your reward is kept.", kBad);
    eng::GameObject& success = Notice("DailyRewardSuccess", root, "DOUBLED!", "", kGood);
    ui.rewardSuccessPanel = success;
    if (eng::Transform* text = success.transform().Find("Box/Message")) ui.rewardSuccessfulText = text->gameObject().GetComponent<eng::Text>();

    // Shown while the video is asked for; the video covers it, and it goes once it is done with.
    eng::Image& loading = Backdrop("LoadingAdPanel", root, {0, 0, 0, 0.7f}, false);
    Label("Text", loading.transform(), "LOADING VIDEO...", 60, {1000, 100}, {0, 0}, kAccent);
    loading.gameObject().AddComponent<game::HideAfterDelay>().time = 4.0f;
    ui.loadingAdPanel = loading.gameObject();
}

}  // namespace content
