/*
 * Drives the menu through button handlers that show and hide panels, with balances, purchases and
 * progress held in PlayerPrefs and the chosen mode and level in statics. A card tap enters
 * onSelectMode, which sets modeIndex if the mode is open; checkUnlockedLevels then rebuilds the
 * shared grid from that mode's progress and preselects a level. SelectMode opens the grid, and
 * SelectButtonLevel starts the load whose progress Update feeds to the bar. Purchases and video
 * rewards change the saved value before the counters are refreshed, because the refresh methods
 * read it back from storage.
 */
#include "game/menu/MainMenuManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameModes.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/LevelProgress.h"
#include "game/levelflow/PlayerPrefHandler.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/ContentHandler.h"
#include "game/menu/MenuAds.h"
#include "packages/tween/UiPanelAnimation.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

using eng::PlayerPrefs;
namespace Keys = SaveKeys;

void Started(const std::string& text) { eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start, text); }

std::string VideoCount(int n) { return std::to_string(n) + "/" + std::to_string(MainMenuManager::kVideosToUnlockMode); }

// The saved half of each reward: it must land even when the player has left the menu by the time
// the video pays out, so it never depends on the menu object being alive.
int SaveUnlockVideo() {
    // Two videos requested back to back (the second inside the first one's reward delay) may both
    // pay out: the count stops at five, so the card never reads 6/5.
    const int count =
        std::min(PlayerPrefs::GetInt(Keys::WatchVideoToUnlockMode, 0) + 1, MainMenuManager::kVideosToUnlockMode);
    PlayerPrefs::SetInt(Keys::WatchVideoToUnlockMode, count);
    // Has to be saved together with the fifth count: WatchVideoToUnlockMode offers no more videos
    // from then on, so a count of 5 without this flag would leave mode 1 locked for good.
    if (count >= MainMenuManager::kVideosToUnlockMode) PlayerPrefs::SetInt(Keys::SpaceShipWarMode, 1);
    return count;
}

}  // namespace

const eng::OpTable& MainMenuManager::Ops() const {
    static const eng::OpTable table{
        eng::Op<std::string>("onMainButtonClicked", &MainMenuManager::onMainButtonClicked),
        eng::Op("onPlayerBack", &MainMenuManager::onPlayerBack),
        eng::Op("Play", &MainMenuManager::Play),
        eng::Op("ModeBack", &MainMenuManager::ModeBack),
        eng::Op<int>("onSelectMode", &MainMenuManager::onSelectMode),
        eng::Op("SelectMode", &MainMenuManager::SelectMode),
        eng::Op("LevelBack", &MainMenuManager::LevelBack),
        eng::Op("SelectButtonLevel", &MainMenuManager::SelectButtonLevel),
        eng::Op("UnlockAdvancedModeYes", &MainMenuManager::UnlockAdvancedModeYes),
        eng::Op("UnlockHeliModeYes", &MainMenuManager::UnlockHeliModeYes),
        eng::Op("WatchVideoToUnlockMode", &MainMenuManager::WatchVideoToUnlockMode),
        eng::Op("WatchVideoAdCoins", &MainMenuManager::WatchVideoAdCoins),
        eng::Op("WatchVideoAdDiamonds", &MainMenuManager::WatchVideoAdDiamonds),
        eng::Op("OnSpinAndWinBtnClick", &MainMenuManager::OnSpinAndWinBtnClick),
        eng::Op("OnSpinAndWinBackClick", &MainMenuManager::OnSpinAndWinBackClick),
        eng::Op("OnSpinWheelClick", &MainMenuManager::OnSpinWheelClick),
        eng::Op("UpdateTotalSpins", &MainMenuManager::UpdateTotalSpins),
        eng::Op("ShowRewardedVideoForSpin", &MainMenuManager::ShowRewardedVideoForSpin),
        eng::Op("GiveSpinReward", &MainMenuManager::GiveSpinReward),
        eng::Op("UpdateCash", &MainMenuManager::UpdateCash),
        eng::Op("UpdateDiamonds", &MainMenuManager::UpdateDiamonds),
        eng::Op<int>("LevelSelectionFunction", &MainMenuManager::LevelSelectionFunction),
    };
    return table;
}

// --- Lifecycle ---

void MainMenuManager::Awake() {
    eng::Log::Info("analytics ready for the menu");
    if (!instance) instance = this;
    // The time scale and the audio pause are global and outlast a scene, so a level left while
    // paused would otherwise leave the menu frozen and silent.
    eng::Time::timeScale = 1.0f;
    eng::AudioListener::pause = false;
}

void MainMenuManager::OnDestroy() {
    // Only the registered object clears the pointer; a second manager that found instance taken in
    // Awake must not unregister the first.
    if (instance == this) instance = nullptr;
}

void MainMenuManager::Start() {
    skipCutScene = shouldSkipCutScene;
    // modeIndex is static, so this pass lays out the grid for the mode selected before the menu
    // was loaded; onSelectMode(0) below resets it and lays the grid out again.
    checkUnlockedLevels();
    UpdateCash();
    UpdateDiamonds();
    onSelectMode(0);  // the menu always comes up on card 0, whatever was played last
    handleModeLockingIcons();
    eng::Application::SetScreenNeverSleeps(true);
    Started("Main Menu");

    // Must come after onSelectMode(0), which sets the modeIndex and LevelNum that the level scene
    // reads. The key is tested here but not written, so the redirect repeats on each menu start
    // until the key exists.
    if (!skipCutScene && !PlayerPrefs::HasKey(Keys::TutorialLevel)) {
        // A first launch goes straight into the tutorial level, with the selection at mode 0, level 0.
        Show(SplashScreen, true);
        eng::SceneManager::LoadScene(kLevelScene);
    }
}

void MainMenuManager::Update() {
    if (async && !async->isDone)
        if (eng::Slider* bar = loadingBar.get()) bar->SetValue(async->progress);
}

// --- Panel navigation ---

void MainMenuManager::onMainButtonClicked(const std::string& button) {
    if (button != "Play") return;
    eng::Log::Debug("clicked");
    Show(PlayerSelectionPanel, true);
    Show(MainMenu, false);
}

void MainMenuManager::onPlayerBack() {
    Show(PlayerSelectionPanel, false);
    Show(MainMenu, true);
}

void MainMenuManager::Play() {
    Show(PlayerSelectionPanel, false);
    Show(ModeSelection, true);
}

void MainMenuManager::ModeBack() {
    Show(PlayerSelectionPanel, true);
    Show(ModeSelection, false);
    MenuAds::ShowInterstitial();
}

// Nothing has to be reopened: SelectMode shows the level panel without hiding ModeSelection, which
// is still there underneath.
void MainMenuManager::LevelBack() {
    Show(levelPanel, false);
    MenuAds::ShowInterstitial();
}

void MainMenuManager::OnSpinAndWinBtnClick() {
    Show(MainMenu, false);
    Show(fortuneWheel, true);
}

void MainMenuManager::OnSpinAndWinBackClick() {
    Show(MainMenu, true);
    Show(fortuneWheel, false);
}

// --- Modes ---

void MainMenuManager::onSelectMode(int card) {
    ENG_CHECK_OR_RETURN(card >= 0 && card < kModeCount,
                        "onSelectMode({}): no such mode card; the index must be 0..8, check the card's button binding",
                        card);
    // Hidden before the switch so that a locked card leaves no select button on screen. In that
    // case modeIndex also keeps the mode chosen earlier.
    Show(selectModeBtn, false);
    for (const auto& h : modeHighligters) Show(h, false);

    switch (card) {
        case GameModes::SpaceShipWars:
            if (PlayerPrefs::GetInt(Keys::SpaceShipWarMode, 0) == 1) {
                modeIndex = GameModes::SpaceShipWars;
                Show(selectModeBtn, true);
                checkUnlockedLevels();
            } else {
                // A tap on the locked card goes straight to the video offer. Even the fifth video
                // does not select the mode; that takes another tap, which then finds the flag set.
                WatchVideoToUnlockMode();
            }
            break;
        case GameModes::Roadrush:
            // The racing mode opens its own panel and has no level progress to show, so the grid
            // is not refreshed here.
            modeIndex = GameModes::Roadrush;
            Show(selectModeBtn, true);
            break;
        case GameModes::JetsWar:
            // Selects nothing: the bought advanced mode opens its own panel of cards.
            if (PlayerPrefs::GetInt(Keys::AdvancedMode, 0) == 1) Show(advancedModeSelection, true);
            else Show(unlockAdvancedModePanel, true);
            break;
        case GameModes::Heli:
            if (PlayerPrefs::GetInt(Keys::HeliMode, 0) == 1) {
                modeIndex = GameModes::Heli;
                Show(selectModeBtn, true);
                checkUnlockedLevels();
            } else {
                Show(unlockHeliModePanel, true);
            }
            break;
        default:  // 0, 4, 5, 6, 7: always open
            modeIndex = card;
            Show(selectModeBtn, true);
            checkUnlockedLevels();
            break;
    }

    // The tapped card is highlighted even if it was locked and selected nothing. The size test
    // allows for fewer highlighters than cards; card is already known not to be negative.
    if (card < static_cast<int>(modeHighligters.size())) Show(modeHighligters[card], true);
    Started("Mode " + std::to_string(card) + "Selected");  // no space before "Selected": kept as sent
    UpdateCash();
    UpdateDiamonds();
}

// Second step in choosing mode 3: the card handled by onSelectMode only opens a panel, and
// modeIndex changes here. An unbought mode leads to the purchase panel and leaves the selection
// alone.
void MainMenuManager::onSelectAdvancedMode() {
    if (PlayerPrefs::GetInt(Keys::AdvancedMode, 0) != 1) {
        Show(unlockAdvancedModePanel, true);
        return;
    }
    modeIndex = GameModes::JetsWar;
    Show(advancedModeSelection, false);
    Show(selectModeBtn, true);
    checkUnlockedLevels();
}

void MainMenuManager::SelectMode() {
    // The comma operator joins the panel and its analytics event into one statement. Modes without
    // their own case open the grid and send no event.
    switch (modeIndex) {
        case GameModes::LevelBased: Show(levelPanel, true), Started("Level Selection"); break;
        case GameModes::SpaceShipWars: Show(levelPanel, true), Started("Flying Car Level Selection"); break;
        case GameModes::Roadrush: Show(roadrushPanel, true), Started("Roadrush Mode"); break;
        case GameModes::JetsWar: Show(levelPanel, true), Started("Jets War Selection"); break;
        default: Show(levelPanel, true); break;
    }
    // Puts LevelNum and the highlight back on the furthest open level each time the grid is
    // opened, dropping a level picked earlier.
    checkUnlockedLevels();
    if (ContentHandler* pages = eng::FindObjectOfType<ContentHandler>()) pages->CheckLevels();
    MenuAds::ShowInterstitial();
}

void MainMenuManager::UnlockAdvancedModeYes() {
    Show(unlockAdvancedModePanel, false);
    // Already bought (a second tap on a fading panel): charging again would take coins for nothing.
    if (PlayerPrefs::GetInt(Keys::AdvancedMode, 0) != 1) {
        // A balance equal to the price is enough: with a price of 500 and 500 coins the purchase
        // goes through and leaves 0.
        if (PlayerPrefs::GetInt(Keys::Cash, 0) < advanceModePrice) {
            if (eng::GameObject* p = insufficientCash.get()) PlayinAnim(*p);
            return;
        }
        LevelProgress::AddCash(-advanceModePrice);
        PlayerPrefs::SetInt(Keys::AdvancedMode, 1);
    }
    Show(purchasedSuccessfully, true);
    Show(selectModeBtn, true);
    UpdateCash();
    handleModeLockingIcons();
}

void MainMenuManager::UnlockHeliModeYes() {
    Show(unlockHeliModePanel, false);
    // An already bought mode skips the charge but still runs the lines after this block, so a
    // repeated tap ends with the mode selected and the success panel shown.
    if (PlayerPrefs::GetInt(Keys::HeliMode, 0) != 1) {
        if (PlayerPrefs::GetInt(Keys::Diamonds, 0) < heliModePrice) {
            // The same panel serves coins and diamonds.
            if (eng::GameObject* p = insufficientCash.get()) PlayinAnim(*p);
            return;
        }
        LevelProgress::AddDiamonds(-heliModePrice);
        PlayerPrefs::SetInt(Keys::HeliMode, 1);
    }
    // Buying also selects the mode, so the select button can open it without another card tap. The
    // grid still shows the previous mode until SelectMode rebuilds it.
    modeIndex = GameModes::Heli;
    Show(purchasedSuccessfully, true);
    Show(selectModeBtn, true);
    UpdateDiamonds();
    handleModeLockingIcons();
}

void MainMenuManager::UnlockModeNo(eng::GameObject& panel) { panel.SetActive(false); }

void MainMenuManager::WatchVideoToUnlockMode() {
    // True from a saved count of 5 on; at 4 one more video is still offered, and it completes the
    // unlock.
    if (PlayerPrefs::GetInt(Keys::WatchVideoToUnlockMode, 0) > kVideosToUnlockMode - 1) return;
    if (MenuAds::RewardedVideoReadyOnline()) {
        // The callback can run after the menu scene is gone, so it captures a Ref, which then
        // yields null, rather than a raw this that would dangle. The live branch also updates the
        // card; the other only saves.
        eng::Ref<MainMenuManager> self(this);
        MenuAds::ShowRewarded([self] {
            if (MainMenuManager* m = self.get()) m->VideoCounter();
            else SaveUnlockVideo();
        });
    } else {
        Show(videoNotAvailablePanel, true);
    }
}

// With 3 videos saved, the count becomes 4 and the card reads "4/5". The next one gives "5/5",
// saves the mode flag inside SaveUnlockVideo and hides the video button.
void MainMenuManager::VideoCounter() {
    const int count = SaveUnlockVideo();
    if (eng::Text* t = WatchVideoCounterText.get()) t->text = VideoCount(count);
    if (count >= kVideosToUnlockMode) Show(WatchVideoTounlockModeBtn, false);
}

// Only ever hides the icons, so they must start visible in the scene. Call it after the purchase
// flags are saved, since it reads them from storage.
void MainMenuManager::handleModeLockingIcons() {
    if (PlayerPrefs::GetInt(Keys::AdvancedMode, 0) == 1) Show(advancedModeLockedIcon, false);
    if (PlayerPrefs::GetInt(Keys::HeliMode, 0) == 1) Show(heliModeLockedIcon, false);
    if (PlayerPrefs::GetInt(Keys::SpaceShipWarMode, 0) == 1) Show(WatchVideoTounlockModeBtn, false);
    else if (eng::Text* t = WatchVideoCounterText.get())
        t->text = VideoCount(PlayerPrefs::GetInt(Keys::WatchVideoToUnlockMode, 0));
}

// --- Levels ---

bool MainMenuManager::IsBound(const eng::Button* button) const {
    // The argument must not be null: a Ref whose button was destroyed also yields null and would
    // count as a match. checkUnlockedLevels skips empty entries before asking.
    return std::any_of(boundLevelButtons_.begin(), boundLevelButtons_.end(),
                       [button](const eng::Ref<eng::Button>& b) { return b.get() == button; });
}

namespace {
void ShowChild(eng::Button& button, int child, bool shown) {
    if (eng::Transform* c = button.transform().GetChild(child)) c->gameObject().SetActive(shown);
}
}  // namespace

// Locks every button, opens those the saved progress allows, writes the labels, then selects.
// Locking first matters because all modes share the grid: going from a mode with progress 6 to one
// with progress 2 must close buttons 3 to 6 again. Progress is the zero-based index of the
// furthest open level, so 2 opens buttons 0, 1 and 2 and preselects 2.
void MainMenuManager::checkUnlockedLevels() {
    const int count = static_cast<int>(levelButtons.size());
    for (int i = 0; i < count; ++i) {
        eng::Button* b = levelButtons[i].get();
        if (!b) continue;
        b->interactable = false;
        ShowChild(*b, 0, true);
        if (!IsBound(b)) {
            // Once per button: a second refresh must not make one tap select twice.
            eng::Ref<MainMenuManager> self(this);
            // The listener keeps the index from the pass that bound it, so levelButtons must not
            // be reordered afterwards, or a button would go on selecting its old level.
            b->onClick.AddListener([self, i] {
                if (self) self->LevelSelectionFunction(i);
            });
            boundLevelButtons_.emplace_back(b);
        }
    }

    const char* key = (modeIndex >= 0 && modeIndex < kModeCount) ? Keys::LevelProgressKey(modeIndex) : nullptr;
    // Returning here also skips the labels and the selection, so LevelNum keeps its previous
    // value.
    if (!key) return;  // mode 2 (and anything unknown) keeps every level locked

    const int progress = PlayerPrefs::GetInt(key, 0);
    // Progress can run past the grid: with 10 buttons and a progress of 10 the loop opens 0 to 9,
    // and the selection at the end is min(10, 9) = 9.
    for (int i = 0; i <= progress && i < count; ++i) {
        eng::Button* b = levelButtons[i].get();
        if (!b) continue;
        b->interactable = true;
        ShowChild(*b, 0, false);
        if (modeIndex == GameModes::Mode7) ShowChild(*b, 2, true);  // never hidden again until the menu reloads
    }
    for (int i = 0; i < count; ++i) {
        eng::Button* b = levelButtons[i].get();
        if (!b) continue;
        if (eng::Transform* label = b->transform().GetChild(1))
            if (auto* t = label->gameObject().GetComponent<eng::Text>()) t->text = "LEVEL " + std::to_string(i + 1);
    }
    // A mode with every level done has no "next" button: leave its last level selected.
    if (count > 0) LevelSelectionFunction(std::min(progress, count - 1));
}

// Does not test whether the level is unlocked; the button's interactable flag does that for taps,
// so a direct caller has to pass an open level.
void MainMenuManager::LevelSelectionFunction(int level) {
    const int count = static_cast<int>(levelButtons.size());
    if (level < 0 || level >= count) {
        eng::Log::Error("LevelSelectionFunction({}): the grid has {} level buttons", level, count);
        return;
    }
    for (const auto& b : levelButtons)
        if (b) ShowChild(*b, 3, false);
    if (eng::Button* b = levelButtons[level].get()) ShowChild(*b, 3, true);
    LevelNum = level;
    Show(selectBtnLevel, true);
    if (eng::Text* t = levelDescriptionText.get(); t && !levelDescriptions.empty()) {
        // The draw does not depend on the list's size, hence the clamp: with two descriptions a
        // draw of 2 shows entry 1.
        const int pick = eng::Random::Range(0, 3);
        t->text = levelDescriptions[std::min<size_t>(pick, levelDescriptions.size() - 1)];
    }
}

void MainMenuManager::SelectButtonLevel() {
    // A second tap while the level loads would queue a second load of the same scene.
    if (async && !async->isDone) return;
    Show(loading, true);
    // Keeping the operation arms the repeat-tap test above and lets Update move the bar. The
    // chosen mode and level are not passed along; they reach the new scene in the statics
    // modeIndex and LevelNum.
    async = eng::SceneManager::LoadSceneAsync(kLevelScene);
    MenuAds::ShowAppOpen();
}

// --- Balances and offers ---

void MainMenuManager::UpdateCash() {
    // Tests for the key, not for a zero balance: a player who has spent everything has 0 saved and
    // must not be given the starting coins again.
    if (!PlayerPrefs::HasKey(Keys::Cash)) PlayerPrefs::SetInt(Keys::Cash, StartingCoins);
    const std::string value = std::to_string(PlayerPrefs::GetInt(Keys::Cash, 0));
    for (const auto& t : CoinsText)
        if (t) t->text = value;
}

void MainMenuManager::UpdateDiamonds() {
    if (!PlayerPrefs::HasKey(Keys::Diamonds)) PlayerPrefs::SetInt(Keys::Diamonds, StartingGems);
    const std::string value = std::to_string(PlayerPrefs::GetInt(Keys::Diamonds, 0));
    for (const auto& t : DiamondText)
        if (t) t->text = value;
}

void MainMenuManager::WatchVideoAdCoins() {
    if (MenuAds::RewardedVideoReady()) {
        // If the menu is gone when the video pays out, the coins are still saved and only the
        // counters and success panel are skipped; the next menu start reads the new balance.
        eng::Ref<MainMenuManager> self(this);
        MenuAds::ShowRewarded([self] {
            if (MainMenuManager* m = self.get()) m->OnCoinsSuccess();
            else LevelProgress::AddCash(kCoinsPerVideo);
        });
    } else {
        Show(failedPanel, true);
        Show(watchCoinAdPanel, false);
    }
}

void MainMenuManager::WatchVideoAdDiamonds() {
    if (MenuAds::RewardedVideoReady()) {
        eng::Ref<MainMenuManager> self(this);
        MenuAds::ShowRewarded([self] {
            // Must pay the same amount as OnDiamondsSuccess, or the reward would depend on whether
            // the menu is still open.
            if (MainMenuManager* m = self.get()) m->OnDiamondsSuccess();
            else LevelProgress::AddDiamonds(kDiamondsPerVideo);
        });
    } else {
        Show(failedPanel, true);
        Show(watchDiamondAdPanel, false);
    }
}

void MainMenuManager::OnCoinsSuccess() {
    // Comes before UpdateCash, which shows the saved balance and would otherwise display the old
    // one.
    LevelProgress::AddCash(kCoinsPerVideo);
    UpdateCash();
    UpdateDiamonds();
    Show(successPanelCoins, true);
}

void MainMenuManager::OnDiamondsSuccess() {
    LevelProgress::AddDiamonds(kDiamondsPerVideo);
    UpdateCash();
    UpdateDiamonds();
    Show(successPanelDiamonds, true);
}

// --- Spin wheel ---

void MainMenuManager::OnSpinWheelClick() {
    PlayerPrefHandler::SetTotalFortuneSpins(PlayerPrefHandler::GetTotalFortuneSpins() - 1);
    UpdateTotalSpins();
}

// The saved count is the source and totalSpins only a copy for display, so a change goes through
// PlayerPrefHandler first and is then read back here.
void MainMenuManager::UpdateTotalSpins() {
    totalSpins = PlayerPrefHandler::GetTotalFortuneSpins();
    if (eng::Text* t = totalSpinsText.get()) t->text = std::to_string(totalSpins);
}

void MainMenuManager::ShowRewardedVideoForSpin() {
    if (MenuAds::RewardedVideoReadyOnline()) {
        // Both branches of the callback add exactly one spin; without the menu there is just no
        // label or panel to update.
        eng::Ref<MainMenuManager> self(this);
        MenuAds::ShowRewarded([self] {
            if (MainMenuManager* m = self.get()) m->GiveSpinReward();
            else PlayerPrefHandler::SetTotalFortuneSpins(PlayerPrefHandler::GetTotalFortuneSpins() + 1);
        });
    } else {
        Show(spinWithCoinPanel, true);  // a spin for coins instead
    }
}

void MainMenuManager::GiveSpinReward() {
    Show(spinRewardSuccessPanel, true);
    PlayerPrefHandler::SetTotalFortuneSpins(PlayerPrefHandler::GetTotalFortuneSpins() + 1);
    UpdateTotalSpins();
}

// --- Panel animations ---

void MainMenuManager::PlayinAnim(eng::GameObject& panel) { tween::UiPanelAnimation::PlayInAll(panel); }

void MainMenuManager::PlayOutAnim(eng::GameObject& panel) { tween::UiPanelAnimation::PlayOutAll(panel); }

}  // namespace game
