#include "game/ads/DoubleRewardOffer.h"

#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/LevelProgress.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MainMenuManager.h"

namespace game {
namespace {

/// The saved half of the extra reward: `times` more of the level's coins and diamonds.
void PayExtra(int levelNum, int times) {
    LevelProgress::AddCash(times * DoubleRewardOffer::LevelCoins(levelNum), 0);
    LevelProgress::AddDiamonds(times * DoubleRewardOffer::kCompletionDiamonds, 0);
}

}  // namespace

const eng::OpTable& DoubleRewardOffer::Ops() const {
    static const eng::OpTable table{
        eng::Op("WatchRewardedVideo", &DoubleRewardOffer::WatchRewardedVideo),
        eng::Op("WatchRewardedVideoForTripleReward", &DoubleRewardOffer::WatchRewardedVideoForTripleReward),
        eng::Op("GiveDoubleReward", &DoubleRewardOffer::GiveDoubleReward),
        eng::Op("GiveTripleReward", &DoubleRewardOffer::GiveTripleReward),
    };
    return table;
}

void DoubleRewardOffer::OnEnable() {
    // The screen is shown once per completion; its button comes back with it.
    if (!*paid_) Show(doubleRewardBtn, true);
}

void DoubleRewardOffer::WatchRewardedVideo() { Request(1); }
void DoubleRewardOffer::WatchRewardedVideoForTripleReward() { Request(2); }

void DoubleRewardOffer::Request(int times) {
    AdsManager* ads = AdsManager::instance;
    if (!ads || *paid_) return;
    if (!ads->isNimboRewardedVideoAvailable() && !ads->isQuarraRewardedAvailable) return;
    // The level is fixed now: by the time the reward lands the player may be on the next one.
    const int level = MainMenuManager::LevelNum;
    std::shared_ptr<bool> paid = paid_;
    eng::Ref<DoubleRewardOffer> self(this);
    ads->ShowRewardedNimboPriority([self, paid, level, times] {
        if (*paid) return;
        if (DoubleRewardOffer* offer = self.get()) {
            offer->Pay(times, level);
        } else {
            *paid = true;
            PayExtra(level, times);
        }
    });
}

void DoubleRewardOffer::GiveDoubleReward() { Pay(1, MainMenuManager::LevelNum); }
void DoubleRewardOffer::GiveTripleReward() { Pay(2, MainMenuManager::LevelNum); }

void DoubleRewardOffer::Pay(int times, int level) {
    if (*paid_) return;
    *paid_ = true;
    PayExtra(level, times);
    // The screen shows what this completion has paid in all, so the figures match the balances.
    if (MainManager* mm = MainManager::instance) {
        if (eng::Text* t = mm->rewardText.get()) t->text = std::to_string((times + 1) * LevelCoins(level));
        if (eng::Text* t = mm->diamondsRewardTxt.get()) t->text = std::to_string((times + 1) * kCompletionDiamonds);
    }
    Show(doubleRewardBtn, false);
    StartCoroutine(Disable2xPanel());
}

eng::Routine DoubleRewardOffer::Disable2xPanel() {
    Show(success2xReward, true);
    Show(doubleRewardBtn, false);
    co_await eng::WaitForSecondsRealtime(kSuccessSeconds);
    Show(success2xReward, false);
}

}  // namespace game
