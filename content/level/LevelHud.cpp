/*
 * Builds the level's screens in code and stores their pieces in the fields through which
 * MainManager and TransformHandler reach them during play. Each builder takes a parent transform,
 * makes its widgets under it, saves the ones a manager needs and wires its buttons to manager
 * methods. BuildLevelHud runs the builders in order while the scene is being built; afterwards the
 * code here runs only when a button is pressed. Object names matter as much as the fields:
 * LevelHotkeys finds buttons by path, such as PanelCanvas/pausePanel/Card/Resume, so a renamed
 * object loses its key without any error.
 */
#include "content/level/LevelHud.h"

#include "content/level/ModeProfiles.h"

#include "content/level/FormButtons.h"
#include "content/level/HealthBarsFocus.h"
#include "content/level/LevelHotkeys.h"
#include "content/level/LevelRewards.h"
#include "content/level/WinView.h"
#include "content/menu/MenuTuning.h"
#include "content/uikit/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/behaviours/HideAfterDelay.h"
#include "game/levelflow/CompletePanel.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchControls.h"
#include "packages/vehicle/MobileControls.h"

#include <functional>

namespace content {
namespace {

using game::MainManager;
using game::TransformHandler;

using namespace UiKit;

/// Calls `op` on the live manager, if there is one (buttons outlive nothing, but be safe).
std::function<void()> OnManager(void (MainManager::*op)()) {
    // The lambda keeps only the method pointer and looks the manager up at the moment of the
    // press, so a press with no manager alive does nothing.
    return [op] {
        if (MainManager::instance) (MainManager::instance->*op)();
    };
}

// Returns the label's object already switched off, ready for a manager field. The display time of
// 1.5 lies with the HideAfterDelay on the same object, so each pop-up carries its own timer.
eng::GameObject& PopUp(const char* name, eng::Transform& parent, const char* text, eng::Color color, float y) {
    eng::Text& t = LabelAt(name, parent, text, 54, color, {0.5f, 0.5f}, {900, 80}, {0, y});
    t.gameObject().AddComponent<game::HideAfterDelay>().time = 1.5f;
    t.gameObject().SetActive(false);
    return t.gameObject();
}

// Pieces pinned to the top edge of the HUD are moved down by kBannerBand on top of their own
// margin, which keeps that strip free. A new piece up there needs the same term.
void BuildScoreBlock(MainManager& mm, eng::Transform& hud) {
    // 440 wide, so a 4:3 window (1660 units) still has room between it and the health bars.
    eng::Image& block = Rounded("ScorePanel", hud, kOverlay, {0, 1}, {440, 200}, {40, -40 - kBannerBand});
    mm.scorePanel = block.gameObject();
    // Caption and score share this stretched parent, while the level number hangs on the block
    // itself. Hiding the line therefore leaves the level number showing.
    eng::GameObject& line = eng::CreateUiObject("ScoreLine", block.transform()).gameObject();
    line.GetComponent<eng::RectTransform>()->StretchToParent();
    LabelAt("ScoreCaption", line.transform(), "SCORE", 26, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 1}, {400, 34}, {0, -28});
    mm.scoreText = LabelAt("Score", line.transform(), "0 / 0", 56, eng::Color::White(), {0.5f, 0.5f}, {400, 64}, {0, 0});
    mm.levelNumberText = LabelAt("LevelNumber", block.transform(), "LEVEL 1", 30, kGold, {0.5f, 0}, {400, 40}, {0, 28});

    // The health bars start 40 units below the banner band and are 120 high, so they end at 160;
    // this box starts at 190. It stays hidden until something switches it on, and its text goes
    // with it.
    eng::Image& secondary = Rounded("SecondaryObjective", hud, kOverlay, {0.5f, 1}, {420, 70}, {0, -190 - kBannerBand});
    mm.SecondaryObjective = secondary.gameObject();
    mm.SecondaryObjectiveText = Caption("SecondaryObjectiveText", secondary.transform(), "0 / 0", 34, eng::Color::White());
    secondary.gameObject().SetActive(false);
}

// Both counters come from one lambda that returns just the value text, since the number is the
// only part that changes later.
void BuildCounters(MainManager& mm, eng::Transform& hud) {
    auto counter = [&](const char* name, float y, eng::Color tint) -> eng::Text& {
        // The pause button takes the 40 to 140 units next to the right edge, so an offset of 170
        // leaves 30 units between them. The pills are 80 high and start at 40 and 130, which
        // leaves 10 units between the two.
        eng::Image& pill = Rounded(name, hud, kOverlay, {1, 1}, {300, 80}, {-170, y - kBannerBand});
        eng::Image& icon = eng::CreateImage("Icon", pill.transform(), tint);
        icon.sprite = eng::Sprites::Circle();
        icon.GetComponent<eng::RectTransform>()->PinTo({0, 0.5f}, {56, 56}, {16, 0});
        eng::Text& value = Caption("Value", pill.transform(), "0", 40, eng::Color::White(), eng::TextAnchor::MiddleRight);
        value.GetComponent<eng::RectTransform>()->PinTo({1, 0.5f}, {190, 70}, {-24, 0});
        return value;
    };
    mm.coinsText = counter("CoinsCounter", -40, kGold);
    mm.diamondsText = counter("DiamondsCounter", -130, kCyan);
}

// Creates both bars full and gives them to the manager, which holds their values, and to
// HealthBarsFocus, which also gets the captions and the form hint. Its failedHint is filled at the
// end of BuildLevelHud, because the failed panel does not exist yet.
void BuildHealthBars(MainManager& mm, eng::Transform& hud) {
    // In a 1660 unit wide window this block begins at 830 - 320 = 510, and the score block ends at
    // 40 + 440 = 480. Widening either by more than the 30 units between them makes them touch at
    // 4:3.
    eng::Image& block = Rounded("HealthBars", hud, kOverlay, {0.5f, 1}, {640, 120}, {0, -40 - kBannerBand});
    auto& focus = block.gameObject().AddComponent<HealthBarsFocus>();
    focus.healthCaption = LabelAt("RobotHealthCaption", block.transform(), "HEALTH", 24, {0.7f, 0.78f, 0.9f, 1}, {0, 1},
                                  {150, 40}, {24, -24});
    mm.HealthSlider = eng::CreateSlider("RobotHealth", block.transform(), {420, 28}, 0, 1000, 1000);
    mm.HealthSlider->GetComponent<eng::RectTransform>()->PinTo({0.5f, 1}, {420, 28}, {80, -30});
    // The bar is a read-out: left interactable, a touch could drag the health value.
    mm.HealthSlider->interactable = false;
    focus.vehicleCaption = LabelAt("CarHealthCaption", block.transform(), "VEHICLE", 24, {0.7f, 0.78f, 0.9f, 1}, {0, 0},
                                   {150, 40}, {24, 24});
    // PlayerHealthObj is the vehicle's bar, not the robot's. It runs from 0 to 100 where the
    // robot's runs to 1000, so values for one do not fit the other.
    mm.PlayerHealthObj = eng::CreateSlider("CarHealth", block.transform(), {420, 28}, 0, 100, 100);
    mm.PlayerHealthObj->GetComponent<eng::RectTransform>()->PinTo({0.5f, 0}, {420, 28}, {80, 30});
    mm.PlayerHealthObj->interactable = false;
    focus.healthBar = mm.HealthSlider;
    focus.vehicleBar = mm.PlayerHealthObj;
    focus.formHint = LabelAt("FormHint", block.transform(), "", 24, kGold, {0.5f, 0}, {640, 34}, {0, -38});
}

void BuildObjective(MainManager& mm, eng::Transform& panels, int mode) {
    eng::GameObject& screen = Backdrop("objectivePanel", panels, {0, 0, 0, 0.55f}, true).gameObject();
    mm.objectivePanel = screen;
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {1000, 560});
    const auto& names = MenuTuning::ModeNames;
    // A mode below zero or past the end of the name table gives an empty title instead of a read
    // outside the table.
    const char* name = mode >= 0 && mode < static_cast<int>(names.size()) ? names[static_cast<size_t>(mode)] : "";
    mm.modeNameText = LabelAt("ModeName", card.transform(), name, 56, kGold, {0.5f, 1}, {900, 80}, {0, -70});
    mm.objetciveText = LabelAt("Objective", card.transform(), ProfileOf(mode).objective, 38, eng::Color::White(), {0.5f, 0.5f}, {860, 220}, {0, 10});
    // START goes through the manager rather than hiding the screen itself, so whatever else
    // depends on the window closing belongs in DisableObjectivePanel.
    Action("StartButton", card.transform(), "START", kGreen, {0.5f, 0}, {360, 110}, {0, 90},
           OnManager(&MainManager::DisableObjectivePanel));
}

void BuildCompleted(MainManager& mm, eng::Transform& panels) {
    eng::GameObject& screen = Backdrop("CompletedPanel", panels, {0, 0, 0, 0.6f}, true).gameObject();
    mm.CompletedPanel = screen;
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {1100, 700});
    // Title, the two reward rows, the double-reward offer and the three buttons, top to bottom,
    // each clear of the next (the offer used to lie over the buttons).
    LabelAt("Title", card.transform(), "LEVEL COMPLETE", 76, kGold, {0.5f, 1}, {1000, 100}, {0, -60});
    // Measured from the middle of the 700 high card, the title covers 190 to 290, this row 75 to
    // 175, the diamonds row -45 to 55, the offer -150 to -60 and the buttons -270 to -160. The
    // gaps are only 10 to 20 units, so moving one piece means checking its neighbours.
    eng::Image& coinsRow = Rounded("CoinsRow", card.transform(), kOverlay, {0.5f, 0.5f}, {620, 100}, {0, 125});
    eng::Image& coin = eng::CreateImage("Icon", coinsRow.transform(), kGold);
    coin.sprite = eng::Sprites::Circle();
    coin.GetComponent<eng::RectTransform>()->PinTo({0, 0.5f}, {64, 64}, {60, 0});
    mm.rewardText = Caption("Reward", coinsRow.transform(), "0", 54, eng::Color::White());
    eng::Image& gemsRow = Rounded("DiamondsRow", card.transform(), kOverlay, {0.5f, 0.5f}, {620, 100}, {0, 5});
    eng::Image& gem = eng::CreateImage("Icon", gemsRow.transform(), kCyan);
    gem.sprite = eng::Sprites::Circle();
    gem.GetComponent<eng::RectTransform>()->PinTo({0, 0.5f}, {64, 64}, {60, 0});
    mm.diamondsRewardTxt = Caption("DiamondsReward", gemsRow.transform(), "0", 54, eng::Color::White());
    Action("Home", card.transform(), "HOME", kBlue, {0.5f, 0}, {280, 110}, {-330, 80}, OnManager(&MainManager::Home));
    Action("Restart", card.transform(), "RESTART", kBlue, {0.5f, 0}, {280, 110}, {0, 80},
           OnManager(&MainManager::Restart));
    mm.nextButton = Action("Next", card.transform(), "NEXT", kGreen, {0.5f, 0}, {280, 110}, {330, 80},
                           OnManager(&MainManager::Next))
                        .gameObject();
    BuildDoubleRewardOffer(screen, card.transform());
    // The reward rows pop in one after the other.
    auto& reveal = screen.AddComponent<game::CompletePanel>();
    // Coins come first, then diamonds. Each pass adds one entry to objects and one to _pos, so the
    // same index in both lists means the same row.
    for (eng::GameObject* row : {&coinsRow.gameObject(), &gemsRow.gameObject()}) {
        // An empty object keeps the row's finished position, so the row itself can be moved or
        // scaled without losing the spot where it has to end up.
        eng::GameObject& place = eng::GameObject::Create(row->name + "Place", card.transform());
        place.transform().SetPosition(row->transform().position());
        reveal.objects.push_back(*row);
        reveal._pos.push_back(&place.transform());
        // The row waits hidden at a fifth of its size, and CompletePanel brings it in. Without
        // that component's lists the rewards would stay invisible.
        row->transform().SetLocalScale({0.2f, 0.2f, 1});
        row->SetActive(false);
    }
    screen.SetActive(false);
}

void BuildFailed(MainManager& mm, eng::Transform& panels) {
    eng::GameObject& screen = Backdrop("failedPanel", panels, {0.15f, 0, 0, 0.65f}, true).gameObject();
    mm.failedPanel = screen;
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {900, 520});
    LabelAt("Title", card.transform(), "LEVEL FAILED", 76, kRed, {0.5f, 1}, {860, 100}, {0, -90});
    // BuildLevelHud finds this line by the path Card/Hint and gives it to HealthBarsFocus as
    // failedHint, so the text here is only the starting one. Renaming the card or the line breaks
    // that link silently.
    LabelAt("Hint", card.transform(), "Your robot went down. Try again?", 36, eng::Color::White(), {0.5f, 0.5f},
            {800, 80}, {0, 20});
    Action("Home", card.transform(), "HOME", kBlue, {0.5f, 0}, {300, 110}, {-180, 100}, OnManager(&MainManager::Home));
    Action("Restart", card.transform(), "RESTART", kGreen, {0.5f, 0}, {300, 110}, {180, 100},
           OnManager(&MainManager::Restart));
    screen.SetActive(false);
}

// The button sits on the HUD canvas and the panel on the panel canvas, which has the higher order,
// so the open panel lies over the button that opened it.
void BuildPause(MainManager& mm, eng::Transform& hud, eng::Transform& panels) {
    Action("PauseButton", hud, "II", kOverlay, {1, 1}, {100, 100}, {-40, -40 - kBannerBand}, OnManager(&MainManager::Pause));
    eng::GameObject& screen = Backdrop("pausePanel", panels, {0, 0, 0, 0.6f}, true).gameObject();
    mm.pausePanel = screen;
    // Room under RESTART for the settings button the driving settings add.
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {700, 760});
    LabelAt("Title", card.transform(), "PAUSED", 76, eng::Color::White(), {0.5f, 1}, {600, 100}, {0, -80});
    Action("Resume", card.transform(), "RESUME", kGreen, {0.5f, 0.5f}, {400, 100}, {0, 130},
           OnManager(&MainManager::Resume));
    Action("Restart", card.transform(), "RESTART", kBlue, {0.5f, 0.5f}, {400, 100}, {0, 10},
           OnManager(&MainManager::Restart));
    // The buttons step down by 120: RESUME at 130, RESTART at 10, then a free place at -110, and
    // HOME at -230. A 100 high button in the free place has 20 units clear on both sides.
    Action("Home", card.transform(), "HOME", kBlue, {0.5f, 0.5f}, {400, 100}, {0, -230}, OnManager(&MainManager::Home));
    screen.SetActive(false);
}

// The backdrop has full alpha, so nothing of the level shows through while it is up.
void BuildLoading(MainManager& mm, eng::Transform& top) {
    eng::GameObject& screen = Backdrop("loading", top, {0.02f, 0.03f, 0.06f, 1}, true).gameObject();
    LabelAt("Text", screen.transform(), "LOADING...", 64, eng::Color::White(), {0.5f, 0.5f}, {800, 100}, {0, 0});
    mm.loading = screen;
    screen.SetActive(false);
}

void BuildRobotControls(MainManager& mm, TransformHandler& th) {
    eng::Canvas& canvas = eng::CreateCanvas("RobotCanvas", 5);
    eng::GameObject& controls = eng::CreateUiObject("Controls", canvas.transform()).gameObject();
    controls.GetComponent<eng::RectTransform>()->StretchToParent();
    // The stick has to be the first child of Controls and the look pad the second, because both
    // are fetched by child index below.
    touch::TouchJoystick& stick = touch::CreateJoystick(controls.transform(), {0.14f, 0.24f});
    (void)stick;
    touch::CreateLookPad(controls.transform(), {0.45f, 0.3f}, {1.0f, 0.85f});
    auto& fire = touch::CreateButton(controls.transform(), "Fire1", "FIRE", {0.9f, 0.2f}, 190);
    auto& jump = touch::CreateButton(controls.transform(), "Jump", "JUMP", {0.78f, 0.12f}, 150);
    // Pinned in units from the corner, as the form and weapon buttons above them are, so the
    // thumb's cluster keeps its spacing at every aspect instead of sliding under GRAB at 16:9.
    fire.GetComponent<eng::RectTransform>()->PinTo({1, 0}, {190, 190}, {-120, 100});
    // FIRE covers 120 to 310 units from the right edge and JUMP 390 to 540, so 80 units stay
    // between them in any window.
    jump.GetComponent<eng::RectTransform>()->PinTo({1, 0}, {150, 150}, {-390, 60});
    Action("ToCar", controls.transform(), "CAR", kBlue, {1, 0.5f}, {170, 90}, {-110, 60},
           OnForms(&TransformHandler::TransformToCar));
    Action("ToBus", controls.transform(), "BUS", kBlue, {1, 0.5f}, {170, 90}, {-110, -50},
           OnForms(&TransformHandler::TransformToBus));
    mm.robotCanvas = canvas.gameObject();
    th.robotCanvas = canvas.gameObject();
    // The order is fire, look pad, stick, the same as the hints in BuildTutorialHints. Change one
    // list and the other has to follow.
    mm.PlayerCanvasBtns.push_back(fire.gameObject());
    mm.PlayerCanvasBtns.push_back(controls.transform().GetChild(1)->gameObject());
    mm.PlayerCanvasBtns.push_back(controls.transform().GetChild(0)->gameObject());
    (void)jump;
}

// Both managers get the same canvas, and TransformHandler also gets the two steering buttons. The
// canvas ends up hidden while the robot's is left on, as the robot is the form on foot. The drive
// rewards are added to it, so they show and hide with it.
void BuildDrivingControls(MainManager& mm, TransformHandler& th) {
    vehicle::MobileControls& drive = vehicle::MobileControls::Create("CarCanvas");
    eng::GameObject& canvas = drive.gameObject();
    // Under the coin and diamond counters (which end 300 units down), never over them.
    Action("ToRobot", canvas.transform(), "ROBOT", kBlue, {1, 1}, {200, 90}, {-40, -320},
           OnForms(&TransformHandler::TransformToRobot));
    th.right = drive.steerRight;
    th.left = drive.steerLeft;
    mm.carCanvas = canvas;
    th.carCanvas = canvas;
    BuildDriveRewards(canvas);
    canvas.SetActive(false);
}

// The three cards lie on the same spot, so they are meant to be shown one at a time; each starts
// hidden and joins TutorialObjects in the order of the texts.
void BuildTutorialHints(MainManager& mm, eng::Transform& hud) {
    const char* hints[] = {"Hold FIRE to attack", "Swipe right to look around", "Push the stick right to move"};
    for (const char* hint : hints) {
        // Over the robot, narrow enough to keep clear of the weapon strip and the form buttons at 4:3.
        eng::Image& card = Rounded("TutorialHint", hud, kOverlay, {0.5f, 0.5f}, {680, 120}, {0, 60});
        Caption("Text", card.transform(), hint, 40, kGold);
        card.gameObject().SetActive(false);
        mm.TutorialObjects.push_back(card.gameObject());
    }
    eng::GameObject& black = Backdrop("BlackScreen", hud, eng::Color::Black(), true).gameObject();
    mm.BlackScreen = black;
}

}  // namespace

// The order of calls matters at the end: the health bars and the failed panel must both exist
// before the hint line is linked to HealthBarsFocus.
void BuildLevelHud(MainManager& mm, TransformHandler& th, int mode) {
    BuildRobotControls(mm, th);
    BuildDrivingControls(mm, th);

    eng::Canvas& hudCanvas = eng::CreateCanvas("HudCanvas", 10);
    eng::Transform& hud = hudCanvas.transform();
    // The hotkeys must sit on the canvas that is the direct parent of the score panel, since the
    // level scene reaches them through that parent. The buttons need not exist yet, because the
    // paths are looked up in Start.
    hudCanvas.gameObject().AddComponent<LevelHotkeys>();
    BuildScoreBlock(mm, hud);
    BuildCounters(mm, hud);
    BuildHealthBars(mm, hud);
    // The points are part of the text and are not read from the scoring, so a changed award needs
    // a changed label.
    mm.enemyKilledText = PopUp("EnemyKilled", hud, "ENEMY DOWN  +500", kGold, 120);
    mm.mummyKilledText = PopUp("MummyKilled", hud, "MUMMY DOWN  +50", kGold, 120);
    mm.carDestroyedText = PopUp("CarDestroyed", hud, "CAR WRECKED  +200", kGold, 120);
    eng::GameObject& victory = LabelAt("Victory", hud, "VICTORY!", 120, kGold, {0.5f, 0.5f}, {1200, 200}, {0, 80})
                                   .gameObject();
    victory.SetActive(false);
    mm.victoryCelebration = victory;
    BuildWinView();
    BuildTutorialHints(mm, hud);

    // The orders 5, 10, 20 and 30 put the robot controls lowest, then the HUD, the panels and the
    // loading screen.
    eng::Canvas& panelCanvas = eng::CreateCanvas("PanelCanvas", 20);
    eng::Transform& panels = panelCanvas.transform();
    BuildPause(mm, hud, panels);
    BuildObjective(mm, panels, mode);
    BuildCompleted(mm, panels);
    BuildFailed(mm, panels);
    // A missing hint line is skipped, but HealthBars is used without a check, so BuildHealthBars
    // has to have run under that name.
    if (eng::Transform* line = mm.failedPanel->transform().Find("Card/Hint"))
        if (auto* focus = hud.Find("HealthBars")->gameObject().GetComponent<HealthBarsFocus>())
            focus->failedHint = line->gameObject().GetComponent<eng::Text>();
    BuildRatingPanel(mm, panels);
    eng::Canvas& topCanvas = eng::CreateCanvas("LoadingCanvas", 30);
    BuildLoading(mm, topCanvas.transform());
}

}  // namespace content
