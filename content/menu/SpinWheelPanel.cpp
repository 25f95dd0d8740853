// The spin-and-win panel: the prize wheel with its eight slots, pointer and hub, the free spins
// held, the spin and free-spin buttons, and the offers and results around a spin.
#include "content/menu/MenuParts.h"
#include "content/menu/RewardTuning.h"
#include "content/menu/WheelParts.h"
#include "content/sounds/SoundBank.h"
#include "content/uikit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {
namespace {

using namespace UiKit;

// The face, label ring, pointer and hub are all placed from these two values, which keeps them
// aligned. The wheel spans x -610 to 10, leaving the right side for the buttons around x 470.
constexpr float kWheelSize = 620.0f;
constexpr eng::Vec2 kWheelAt{-300, -70};

/// The wheel's face: `slots` wedges, slot k centred k x (360 / slots) degrees clockwise from the
/// top, diamond slots in blues and coin slots in golds, with a rim and spokes.
eng::Sprite WheelFace(int slots) {
    const int n = 512;
    // Every pixel starts transparent, so those skipped outside the disc need no write. The outer
    // radius is 254 and the gold rim begins at 236.
    std::vector<uint8_t> px(size_t(n) * n * 4, 0);
    const float c = n * 0.5f, outer = n * 0.5f - 2.0f, rim = outer - 18.0f;
    const float wedge = 360.0f / static_cast<float>(slots);
    const eng::Color diamond[2] = {{0.16f, 0.42f, 0.86f}, {0.38f, 0.24f, 0.78f}};
    const eng::Color coin[2] = {{0.98f, 0.72f, 0.14f}, {0.94f, 0.46f, 0.12f}};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float r = std::hypot(dx, dy);
            if (r > outer + 1.0f) continue;
            // Swapping the usual atan2 arguments puts zero at the top: a pixel straight to the
            // right (dx > 0, dy = 0) gives 90, and one straight to the left gives -90, which the
            // next line turns into 270.
            float angle = std::atan2(dx, -dy) * eng::Mathf::Rad2Deg;  // clockwise from the top, y down
            if (angle < 0) angle += 360.0f;
            // The half-wedge shift centres slot 0 on the top instead of starting it there, and the
            // modulo folds the last half wedge back into it. With eight slots, 350 degrees gives
            // 372.5 / 45 = 8.28, floor 8, slot 0; 30 degrees gives 1.17, slot 1.
            const int slot = static_cast<int>(std::floor((angle + wedge * 0.5f) / wedge)) % slots;
            // Even slots must be the diamond ones, as in RewardTuning::WheelPrize and BuildWheel's
            // icons. Halving the slot number alternates the two shades within a currency: slots 0
            // and 4 take the first blue, 2 and 6 the second.
            eng::Color col = slot % 2 == 0 ? diamond[(slot / 2) % 2] : coin[(slot / 2) % 2];
            // Lighter towards the rim, a thin dark spoke between wedges.
            const float shade = 0.8f + 0.2f * (r / rim);
            col = {col.r * shade, col.g * shade, col.b * shade, 1};
            // Degrees past the wedge's starting edge; the smaller of this and the remainder is the
            // distance to the nearest edge. Multiplying by the radius gives arc length in pixels,
            // so a spoke keeps its width all the way out: one degree is 1.75 pixels at r = 100
            // (dark) but 3.49 at r = 200 (not).
            const float fromEdge = std::fabs(std::fmod(angle + wedge * 0.5f, wedge) - 0.0f);
            const float spoke = std::min(fromEdge, wedge - fromEdge) * eng::Mathf::Deg2Rad * r;
            if (spoke < 2.5f && r < rim) col = {0.1f, 0.08f, 0.14f, 1};
            if (r >= rim) col = {0.95f, 0.86f, 0.55f, 1};
            // Alpha fades over the last pixel to smooth the outline: 1 at r = 254, 0.5 at 254.5, 0
            // at 255.
            const float alpha = std::clamp(outer + 1.0f - r, 0.0f, 1.0f);
            uint8_t* p = &px[(size_t(y) * n + x) * 4];
            p[0] = static_cast<uint8_t>(col.r * 255);
            p[1] = static_cast<uint8_t>(col.g * 255);
            p[2] = static_cast<uint8_t>(col.b * 255);
            p[3] = static_cast<uint8_t>(alpha * 255);
        }
    }
    auto tex = std::make_shared<eng::Texture>(n, n, std::move(px));
    tex->repeat = false;
    eng::Sprite s;
    s.texture = tex;
    return s;
}

// The sound is meant to start by showing the object, not by a call to the source: playOnAwake is
// on and the object is left hidden here.
eng::GameObject& SoundObject(const char* name, eng::Transform& parent, const char* clip, bool loop) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    auto& audio = go.AddComponent<eng::AudioSource>();
    audio.clip = SoundBank::Get().Clip(clip);
    audio.loop = loop;
    audio.playOnAwake = true;
    go.SetActive(false);
    return go;
}

/// A two-answer box like the menu's other questions: `yes` runs the offer, NO closes it.
eng::GameObject& Offer(const std::string& name, eng::Transform& parent, const std::string& title, const std::string& text,
                       const std::string& yesLabel, std::function<void()> yes, std::function<void()> no) {
    eng::Image& dim = Backdrop(name, parent, {0, 0, 0, 0.6f}, false);
    eng::Image& box = Box("Box", dim.transform(), {960, 500}, {0, 0}, kPanel);
    Label("Title", box.transform(), title, 60, {880, 90}, {0, 160}, kAccent);
    Label("Message", box.transform(), text, 36, {880, 150}, {0, 30});
    // Neither button hides the box by itself, so both callbacks have to see to that, directly or
    // through the method they call.
    Btn("YesButton", box.transform(), yesLabel, {320, 100}, {-190, -160}, kGood, std::move(yes));
    Btn("NoButton", box.transform(), "NO", {320, 100}, {190, -160}, kGrey, std::move(no));
    return dim.gameObject();
}

// The labels, pointer and hub are children of the panel and not of the wheel, so they do not
// rotate with it. WheelLabels moves the labels round instead, while the pointer and hub stay put.
void BuildWheel(game::SpinWheel& wheel, eng::Transform& panel, eng::GameObject& wheelObject) {
    const int slots = static_cast<int>(RewardTuning::WheelPrize.size());
    // The prize labels ride over the wheel but stay upright.
    eng::RectTransform& ring = eng::CreateUiObject("WheelLabels", panel);
    ring.PinTo({0.5f, 0.5f}, {kWheelSize, kWheelSize}, kWheelAt);
    auto& riders = ring.gameObject().AddComponent<WheelLabels>();
    riders.wheel = wheelObject;
    riders.radius = kWheelSize * 0.33f;
    // Integer division, 45 for eight slots. The slot count has to divide 360 evenly for the labels
    // to stay over the wedges of WheelFace, which uses the exact quotient.
    riders.step = static_cast<float>(360 / slots);
    for (int k = 0; k < slots; ++k) {
        eng::RectTransform& label = eng::CreateUiObject("Slot" + std::to_string(k), ring.transform());
        label.PinTo({0.5f, 0.5f}, {150, 120}, {0, 0});
        const bool diamonds = k % 2 == 0;
        CurrencyIcon(label.transform(), diamonds ? Currency::Diamonds : Currency::Coins, 48, {0.5f, 1}, {0, -28});
        eng::Text& amount = Label("Amount", label.transform(), std::to_string(RewardTuning::WheelPrize[k]), 36,
                                  {150, 50}, {0, -22});
        amount.raycastTarget = false;
        // Every label starts at the ring's centre and WheelLabels places it by its index in this
        // list, so labels must be added in slot order.
        riders.labels.push_back(label.gameObject());
    }
    // The pointer over slot 0's place at the top, and the hub.
    eng::Image& pointer = eng::CreateImage("Pointer", panel, kRed);
    pointer.sprite = eng::Sprites::Arrow(eng::ArrowDirection::Down);
    pointer.raycastTarget = false;
    // The wheel's top edge is at y -70 + 310 = 240 and the pointer is centred 10 above it, at 250,
    // so its lower part overlaps the rim.
    pointer.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {80, 90}, {kWheelAt.x, kWheelAt.y + kWheelSize * 0.5f + 10});
    eng::Image& hub = eng::CreateImage("Hub", panel, {0.95f, 0.86f, 0.55f});
    hub.sprite = eng::Sprites::Circle();
    hub.raycastTarget = false;
    hub.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {110, 110}, kWheelAt);
    eng::Image& hubInner = eng::CreateImage("Inner", hub.transform(), kPanel);
    hubInner.sprite = eng::Sprites::Circle();
    hubInner.raycastTarget = false;
    hubInner.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {80, 80}, {0, 0});
    (void)wheel;
}

}  // namespace

void BuildSpinWheel(MenuParts& parts, eng::GameObject& panelObject) {
    game::MainMenuManager& m = *parts.menu;
    eng::Ref<game::MainMenuManager> menu(m);
    eng::Transform& panel = panelObject.transform();

    eng::Text& title = Label("Title", panel, "SPIN & WIN", 80, {680, 110}, {0, 0}, kAccent);
    title.GetComponent<eng::RectTransform>()->PinTo({0.5f, 1}, {680, 110}, {0, kTopRow - 10});
    eng::Button& back = Btn("BackButton", panel, "BACK", {240, 90}, {0, 0}, kGrey, [menu] {
        if (menu) menu->OnSpinAndWinBackClick();
    });
    Pin(back.gameObject(), {0, 1}, {240, 90}, {160, kTopRow - 45});

    // The wheel turns its own transform; the spin wheel behaviour sits on it.
    eng::Image& face = eng::CreateImage("Wheel", panel);
    face.sprite = WheelFace(static_cast<int>(RewardTuning::WheelPrize.size()));
    face.raycastTarget = false;
    face.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {kWheelSize, kWheelSize}, kWheelAt);
    auto& wheel = face.gameObject().AddComponent<game::SpinWheel>();
    // Both lists are copied in slot order, so index k means the same wedge in the amounts, the
    // wording, the face and the labels.
    wheel.prize.assign(RewardTuning::WheelPrize.begin(), RewardTuning::WheelPrize.end());
    wheel.rewardStr.assign(RewardTuning::WheelWords.begin(), RewardTuning::WheelWords.end());
    // A long glide and a quicker stop; both end at the slot.
    wheel.animationCurves.push_back(eng::AnimationCurve({{0, 0, 0, 2.6f}, {1, 1, 0, 0}}));
    // Each curve runs from 0 at time 0 to 1 at time 1 with a flat end, so the motion eases to
    // rest. This one has covered 92% of the way by 55% of the time and creeps through the
    // remainder.
    wheel.animationCurves.push_back(eng::AnimationCurve({{0, 0, 0, 3.2f}, {0.55f, 0.92f, 0.45f, 0.45f}, {1, 1, 0, 0}}));
    BuildWheel(wheel, panel, face.gameObject());
    eng::Ref<game::SpinWheel> spin(wheel);

    // The right-hand column: spins held, spin, and a free spin for a video.
    const float x = 470;
    Label("SpinsLabel", panel, "FREE SPINS", 40, {460, 60}, {x, 190});
    m.totalSpinsText = &Label("TotalSpins", panel, "0", 90, {300, 110}, {x, 100}, kGold);
    wheel.spinButton = &Btn("SpinButton", panel, "SPIN", {420, 130}, {x, -50}, kGood, [spin] {
        if (spin) spin->SpinTheWheel();
    });
    Btn("GetSpinButton", panel, "FREE SPIN  (VIDEO)", {420, 100}, {x, -190}, kBlue, [spin] {
        if (spin) spin->OnGetSpinBtnClick();
    });
    Label("CoinNote", panel, "No spins and no video? Spin for " + std::to_string(game::SpinWheel::kCoinSpinPrice) + " coins.",
          28, {560, 80}, {x, -290});

    wheel.wheelSpinSOund = SoundObject("WheelSpinSound", panel, SoundBank::kWheelSpin, true);
    wheel.prizeSound = SoundObject("PrizeSound", panel, SoundBank::kPrizeWon, false);

    // Covers the screen from payment to payout: nothing else can be pressed mid-spin.
    wheel.restrictionPanel = Backdrop("RestrictionPanel", panel, {0, 0, 0, 0.02f}, false).gameObject();

    eng::Ref<eng::GameObject> videoOffer;
    eng::GameObject& video = Offer(
        "RewardedVideoSpinPanel", panel, "FREE SPIN", "Watch a video to get a free spin?", "WATCH",
        [menu, spin] {
            // The panel is looked up through `spin` when the button is pressed, so it does not
            // matter that rewardedVideoSpinPanel is assigned only after Offer has returned.
            if (spin) game::Show(spin->rewardedVideoSpinPanel, false);
            if (menu) menu->ShowRewardedVideoForSpin();
        },
        [spin] {
            if (spin) game::Show(spin->rewardedVideoSpinPanel, false);
        });
    wheel.rewardedVideoSpinPanel = video;
    eng::GameObject& coins = Offer(
        "SpinWithCoinPanel", panel, "SPIN FOR COINS",
        "No video right now. Spin once for " + std::to_string(game::SpinWheel::kCoinSpinPrice) + " coins?", "SPIN",
        [spin] {
            if (spin) spin->SpinWheelUsingCoins();
        },
        [spin] {
            if (spin) spin->CancelSpinUsingCoins();
        });
    wheel.spinWithCoinPanel = coins;
    m.spinWithCoinPanel = coins;
    wheel.notEnoughCoinsPanel =
        Notice("NotEnoughCoinsPanel", panel, "NOT ENOUGH COINS",
               "A spin costs " + std::to_string(game::SpinWheel::kCoinSpinPrice) + " coins.", kBad);
    m.spinRewardSuccessPanel = Notice("SpinRewardSuccessPanel", panel, "FREE SPIN!", "One more spin is yours. Press SPIN.", kGood);

    // The result, and the confetti over it; closing the result clears both.
    eng::Image& result = Backdrop("SpinRewardPanel", panel, {0, 0, 0, 0.55f}, false);
    eng::Image& box = Box("Box", result.transform(), {980, 480}, {0, 0}, kPanel);
    Label("Title", box.transform(), "YOU WON!", 80, {900, 110}, {0, 140}, kGold);
    wheel.rewardText = &Label("RewardText", box.transform(), "", 44, {900, 140}, {0, 10});
    wheel.spinRewardPanel = result.gameObject();
    eng::GameObject& confetti = eng::CreateUiObject("Confetti", panel).gameObject();
    confetti.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {10, 10}, {0, 60});
    auto& burst = confetti.AddComponent<ConfettiBurst>();
    const eng::Color paper[] = {kGold, kCyan, kRed, kGreen, kBlue, kOrange};
    for (int i = 0; i < 60; ++i) {
        // Sixty pieces give ten of each colour. Because 6 is a multiple of 3, width goes with
        // colour: gold and green are 14 wide, cyan and blue 20, red and orange 26.
        eng::Image& piece = eng::CreateImage("Piece", confetti.transform(), paper[i % 6]);
        // The confetti flies over the result, so its pieces must let presses through to COLLECT.
        piece.raycastTarget = false;
        piece.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {14.0f + (i % 3) * 6.0f, 22}, {0, 0});
        burst.pieces.push_back(piece.gameObject());
    }
    // Hidden only once all pieces are in the list: the next showing runs ConfettiBurst::OnEnable,
    // which sizes its velocities from that list.
    confetti.SetActive(false);
    wheel.confettiParticle = confetti;
    eng::Ref<eng::GameObject> resultRef(result.gameObject()), confettiRef(confetti);
    // Built last because its handler needs both objects. The confetti is a sibling of the result,
    // not its child, so hiding the result alone would leave the paper on screen.
    Btn("OkButton", box.transform(), "COLLECT", {340, 100}, {0, -150}, kGood, [resultRef, confettiRef] {
        game::Show(resultRef, false);
        game::Show(confettiRef, false);
    });
}

}  // namespace content
