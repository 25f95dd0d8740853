#include "game/menu/DailyRewardUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"

namespace game {

void DailyRewardUI::Refresh() {
    if (eng::Text* t = txtDay.get()) t->text = "Day " + std::to_string(day);
    if (eng::Text* t = txtReward.get()) t->text = std::to_string(rewardVal);
    if (eng::Text* t = txtRewardName.get()) t->text = rewardPref;
    eng::Image* bg = imgBackground.get();
    if (isAvailable) {
        if (bg) bg->sprite = availableSprite;
        Show(modeHighlighter, true);
    } else {
        // A card of a restarted cycle goes back to its own look rather than keeping the last one.
        if (bg) bg->sprite = idleSprite;
        Show(modeHighlighter, false);
    }
    if (isClaimed && bg) bg->sprite = claimedSprite;
}

}  // namespace game
