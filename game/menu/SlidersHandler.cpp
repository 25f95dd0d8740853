/*
 * Counts driving time on a bar and pays a reward at each goal time. Showing the object resets the
 * flags and, through two delayed calls, first starts the bar and then displays the current goal.
 * From then on FixedUpdate advances the bar and calls ClaimReward when a goal's second is reached,
 * which pays through MainManager and moves on to the next goal. rewardCounter ties it together: it
 * indexes both the fixed goal table and the content's rewardTime, so the two must list the goals
 * in the same order.
 */
#include "game/menu/SlidersHandler.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/MainManager.h"
#include "packages/tween/UiPanelAnimation.h"

#include <array>
#include <cmath>

namespace game {
namespace {

enum class Pay { Coins, Diamonds };
// Both texts spell out the amount, and text also the seconds, so change them together with amount
// and the content's rewardTime.
struct Goal {
    const char* text;
    const char* paid;
    Pay pays;
    int amount;
};
// The amounts belong to the ladder; the times come from the content's rewardTime.
constexpr std::array<Goal, 5> kGoals{{
    {"Drive for 60 seconds to get  1000 Coins", "You got 1000 Coins", Pay::Coins, 1000},
    {"Drive for 120 seconds to get  50 Diamonds", "You got 50 Diamonds", Pay::Diamonds, 50},
    {"Drive for 180 seconds to get  5000 Coins", "You got 5000 Coins", Pay::Coins, 5000},
    {"Drive for 240 seconds to get  100 Diamonds", "You got 100 Diamonds", Pay::Diamonds, 100},
    {"Drive for 300 seconds to get  10000 Coins", "You got 10000 Coins", Pay::Coins, 10000},
}};

bool IsGoal(int goal) { return goal >= 0 && goal < static_cast<int>(kGoals.size()); }

}  // namespace

const eng::OpTable& SlidersHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("EnableRewardSlider", &SlidersHandler::EnableRewardSlider),
        eng::Op("AssignMissionForReward", &SlidersHandler::AssignMissionForReward),
        eng::Op<int>("AssignReward", &SlidersHandler::AssignReward),
        eng::Op<int>("ClaimReward", &SlidersHandler::ClaimReward),
        eng::Op("ResetStats", &SlidersHandler::ResetStats),
    };
    return table;
}

std::string SlidersHandler::GoalText(int goal) { return IsGoal(goal) ? kGoals[static_cast<size_t>(goal)].text : ""; }
std::string SlidersHandler::PaidText(int goal) { return IsGoal(goal) ? kGoals[static_cast<size_t>(goal)].paid : ""; }

void SlidersHandler::OnEnable() {
    ResetStats();
    Invoke("EnableRewardSlider", kEnableDelay);
    Invoke("AssignMissionForReward", kAssignDelay);
}

void SlidersHandler::OnDisable() {
    for (const auto& s : {Sec15Slider, Min2Slider, Min3Slider})
        if (eng::Slider* bar = s.get()) bar->SetValue(0);
}

// Leaves rewardCounter and the reward bar's value alone, so hiding and showing the object does not
// send the ladder back to its first goal.
void SlidersHandler::ResetStats() {
    for (const auto& s : {Sec15Slider, Min2Slider, Min3Slider})
        if (eng::Slider* bar = s.get()) bar->gameObject().SetActive(false);
    is15SecSlider = is2MinSlider = is3MinSlider = false;
    isRewardSlider = false;
}

void SlidersHandler::EnableRewardSlider() {
    isRewardSlider = true;
    if (eng::Slider* bar = rewardSlider.get()) bar->gameObject().SetActive(true);
}

void SlidersHandler::AssignMissionForReward() {
    Show(objectivePanel, true);
    AssignReward(rewardCounter);
    // kAssignDelay is longer than kEnableDelay, so the bar has already been started when the
    // remaining delayed calls are cancelled here.
    CancelInvoke();
}

void SlidersHandler::FixedUpdate() {
    if (!isRewardSlider) return;
    eng::Slider* bar = rewardSlider.get();
    if (!bar) return;
    bar->SetValue(bar->value() + eng::Time::deltaTime);
    timeCounter = static_cast<int>(bar->value());
    // The bar's value is cut to whole seconds and compared for equality: 60.02 becomes 60 and
    // meets a goal time of 60. Goal times must therefore be whole numbers; 60.5 would never match.
    // The following steps within that second do not pay again, because ClaimReward has moved
    // rewardCounter to the next goal, such as 120.
    if (rewardCounter >= 0 && rewardCounter < static_cast<int>(rewardTime.size()) &&
        rewardTime[static_cast<size_t>(rewardCounter)] == static_cast<float>(timeCounter))
        ClaimReward(rewardCounter);
}

void SlidersHandler::ClaimReward(int goal) {
    if (IsGoal(goal)) {
        Show(textObj, true);
        if (eng::Text* t = objectiveText.get()) t->text = PaidText(goal);
        const Goal& g = kGoals[static_cast<size_t>(goal)];
        if (MainManager* mm = MainManager::instance) {
            if (g.pays == Pay::Coins) {
                mm->GiveStuntCoins(g.amount);
            } else {
                mm->DiamondsEarned(g.amount);
                mm->ShowDiamondTrail();
            }
        }
        if (goal < static_cast<int>(rewardGA.size()))
            if (auto* marker = rewardGA[static_cast<size_t>(goal)].get()) marker->SetEnabled(false);
    }
    rewardCounter = rewardCounter + 1;
    // The ladder wraps by the length of rewardTime, not of the goal table: with five times, 4 + 1
    // = 5 returns to goal 0.
    if (rewardCounter >= static_cast<int>(rewardTime.size())) rewardCounter = 0;
    AssignReward(rewardCounter);
}

void SlidersHandler::AssignReward(int goal) {
    if (!IsGoal(goal)) return;
    Show(textObj, true);
    str = GoalText(goal);
    if (eng::Text* t = objectiveText.get()) t->text = str;
}

}  // namespace game
