/*
 * Builds three reward widgets and connects each to the game component that runs it: the drive-time
 * ladder, the double-reward offer and the star rating. Each builder adds the component to a host
 * object, creates the visible pieces and stores them in the component's fields. Button lambdas
 * hold an eng::Ref to the component and test it on every press, so a press after the component is
 * gone does nothing.
 */
#include "content/level/LevelRewards.h"

#include "content/uikit/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ads/DoubleRewardOffer.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/Rate_Us_script.h"
#include "game/menu/SlidersHandler.h"
#include "packages/tween/UiPanelAnimation.h"

#include <array>
#include <string>

namespace content {

using namespace UiKit;

namespace {

/// The ladder's goals: seconds of driving, and whether the goal pays diamonds.
constexpr std::array<float, 5> kGoalSeconds{60, 120, 180, 240, 300};
// Matches kGoalSeconds by index: the goals at 120 and 240 seconds show diamonds, the others coins.
// Here it only picks the marker's icon; the ladder is given the times but not these flags.
constexpr std::array<bool, 5> kGoalDiamonds{false, true, false, true, false};
constexpr eng::Vec2 kBarSize{600, 24};

}  // namespace

void BuildDriveRewards(eng::GameObject& drivingCanvas) {
    // The ladder counts while the driving HUD is shown; its panel comes up with the first goal,
    // under the health bars at the top centre, clear of the counters and the steering.
    eng::RectTransform& host = eng::CreateUiObject("DriveRewards", drivingCanvas.transform());
    host.StretchToParent();
    // The ladder sits on the host and not on the panel, so it stays active with the driving canvas
    // while the panel is still hidden.
    auto& ladder = host.gameObject().AddComponent<game::SlidersHandler>();
    ladder.rewardTime.assign(kGoalSeconds.begin(), kGoalSeconds.end());
    // The secondary objective box ends 260 units below the banner band, so this panel, starting at
    // 270, just clears it.
    eng::Image& panel = Rounded("Panel", host.transform(), kOverlay, {0.5f, 1}, {680, 110}, {0, -270 - kBannerBand});
    panel.raycastTarget = false;
    panel.gameObject().SetActive(false);

    eng::Text& goal = LabelAt("GoalText", panel.transform(), "", 28, eng::Color::White(), {0.5f, 1}, {660, 40}, {0, -24});
    goal.raycastTarget = false;
    ladder.objectiveText = goal;
    ladder.textObj = goal.gameObject();
    goal.gameObject().SetActive(false);

    // The bar runs from 0 to the last goal, 300, so its value is plain seconds. This needs the
    // goals in rising order.
    eng::Slider& bar = eng::CreateSlider("RewardSlider", panel.transform(), kBarSize, 0, kGoalSeconds.back(), 0);
    bar.interactable = false;
    bar.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0}, kBarSize, {0, 30});
    ladder.rewardSlider = bar;
    // For the 60 second goal x is 600 * (60 / 300 - 0.5) = -180, left of the middle; the 300
    // second goal lands at 300, the bar's right end.
    for (size_t k = 0; k < kGoalSeconds.size(); ++k) {
        // A goal's marker sits on the bar at its time and pulses until it is paid.
        const float x = kBarSize.x * (kGoalSeconds[k] / kGoalSeconds.back() - 0.5f);
        eng::GameObject& marker = CurrencyIcon(bar.transform(), kGoalDiamonds[k] ? Currency::Diamonds : Currency::Coins, 40,
                                               {0.5f, 0.5f}, {x, 0});
        auto& pulse = marker.AddComponent<tween::UiPanelAnimation>();
        pulse.pulse = true;
        pulse.useUnscaledTime = false;
        // Added in goal order, so a marker has the same index as its time in rewardTime.
        ladder.rewardGA.push_back(&pulse);
    }
    // Panel, goal text and bar are switched off separately, so showing the panel alone gives an
    // empty box.
    bar.gameObject().SetActive(false);
    ladder.objectivePanel = panel.gameObject();
}

void BuildDoubleRewardOffer(eng::GameObject& completedPanel, eng::Transform& card) {
    auto& offer = completedPanel.AddComponent<game::DoubleRewardOffer>();
    eng::Ref<game::DoubleRewardOffer> self(offer);
    eng::Button& button = Action("DoubleReward", card, "WATCH VIDEO  x2 REWARD", kOrange, {0.5f, 0.5f}, {560, 90},
                                 {0, -105}, [self] {
                                     if (self) self->WatchRewardedVideo();
                                 });
    offer.doubleRewardBtn = button.gameObject();
    // The note has the button's exact place and size, so the two are alternatives: the offer
    // before the video, the note after it.
    eng::Image& note = Rounded("Success2x", card, kGood, {0.5f, 0.5f}, {560, 90}, {0, -105});
    Caption("Text", note.transform(), "REWARD DOUBLED!", 40, eng::Color::White());
    note.gameObject().SetActive(false);
    offer.success2xReward = note.gameObject();
}

void BuildRatingPanel(game::MainManager& mm, eng::Transform& panels) {
    eng::GameObject& screen = Backdrop("rateUsPanel", panels, {0, 0, 0, 0.4f}, false).gameObject();
    mm.rateUsPanel = screen;
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {860, 520}, {0, 0});
    LabelAt("Title", card.transform(), "Enjoying the game?", 52, kGold, {0.5f, 1}, {800, 90}, {0, -70});
    LabelAt("Text", card.transform(), "Tap the stars to rate us!", 34, eng::Color::White(), {0.5f, 1}, {800, 60}, {0, -140});
    auto& rating = screen.AddComponent<game::Rate_Us_script>();
    eng::Ref<game::Rate_Us_script> self(rating);
    for (int i = 0; i < 5; ++i) {
        // An empty star to tap, and the lit star over it that the rating shows.
        const eng::Vec2 at{(i - 2) * 130.0f, 10};
        // The stars stand 130 apart, from -260 to 260, with 20 units between them. Names count
        // from 1, but setRate gets the index from 0, so Star1 sends 0.
        eng::Button& slot = Action("Star" + std::to_string(i + 1), card.transform(), "", kGrey, {0.5f, 0.5f}, {110, 110}, at,
                                   [self, i] {
                                       if (self) self->setRate(i);
                                   });
        (void)slot;
        eng::Image& lit = eng::CreateImage("Lit", slot.transform(), kGold);
        lit.sprite = eng::Sprites::Circle();
        // The lit star covers most of its slot; ignoring touches lets a tap reach the button
        // beneath, so a lit star can still be chosen again.
        lit.raycastTarget = false;
        lit.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {84, 84}, {0, 0});
        lit.gameObject().SetActive(false);
        // Stars follows the same zero-based order as the values given to setRate.
        rating.Stars.push_back(lit.gameObject());
    }
    Action("Rate", card.transform(), "RATE", kGreen, {0.5f, 0}, {260, 100}, {-150, 70}, [self] {
        if (self) self->Rate_yes();
    });
    Action("Later", card.transform(), "LATER", kBlue, {0.5f, 0}, {260, 100}, {150, 70}, [self] {
        if (self) self->rate_later();
    });
}

}  // namespace content
