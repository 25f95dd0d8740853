// One day card of the daily reward calendar: its day, what it pays and into which saved key,
// and how it looks when claimable or already claimed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class DailyRewardUI final : public eng::Behaviour {
public:
    eng::Ref<eng::Text> txtDay, txtReward, txtRewardName;
    eng::Ref<eng::Image> imgBackground;
    std::string rewardTitle;        ///< "You got " + rewardTitle + " " + rewardTitleValue on the result panel
    std::string rewardTitleValue;
    std::string rewardCategory;     ///< the currency's name on the doubled-reward message
    int day = 1;                    ///< 1-based
    bool isClaimed = false;
    bool isAvailable = false;
    bool isConsumeable = true;      ///< offers the video double
    std::string rewardPref;         ///< the saved key it pays into ("CashEarned", "DiamondsEarned")
    int rewardVal = 0;              ///< the amount
    eng::Sprite availableSprite, claimedSprite;
    eng::Ref<eng::GameObject> modeHighlighter;  ///< shown on the claimable card
    eng::Color availableColor, claimedColor;    ///< held for the artwork; the card draws its sprites
    /// The background of a card that is neither claimable nor claimed (what the scene authored).
    eng::Sprite idleSprite;

    /// Redraws the card from day, the amount and its state.
    void Refresh();
};

}  // namespace game
