// The controller of the menu scene "MAINMENU": the menu selection the level scene reads, the nine
// mode cards and their unlock rules, the shared level grid, the balances, panel navigation, the
// rewarded currency offers and the background start of the level scene with its loading bar.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/GameModes.h"
#include "game/GameScenes.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace game {

class MainMenuManager final : public eng::Behaviour {
public:
    // --- The menu selection: lives for the whole run and survives scene loads ---
    static inline int modeIndex = 0;          ///< selected game mode, 0..8; default 0
    static inline int LevelNum = 0;           ///< selected level of that mode, zero-based; default 0
    static inline bool skipCutScene = false;  ///< copied from shouldSkipCutScene whenever the menu starts
    static inline MainMenuManager* instance = nullptr;  ///< the live menu; null outside the menu scene

    /// Names of the scenes the menu loads.
    static constexpr const char* kLevelScene = GameScenes::Level;
    /// Number of mode cards.
    static constexpr int kModeCount = GameModes::Count;
    /// Rewarded videos that open mode 1.
    static constexpr int kVideosToUnlockMode = 5;
    /// Coins and diamonds paid by the two rewarded currency offers.
    static constexpr int kCoinsPerVideo = 500;
    static constexpr int kDiamondsPerVideo = 30;

    // --- Tuning (scene content) ---
    bool shouldSkipCutScene = false;  ///< editor flag: skip the first-play tutorial and cutscene
    int StartingCoins = 0;            ///< coins a new player starts with
    int StartingGems = 0;             ///< diamonds a new player starts with
    int advanceModePrice = 0;         ///< coins that open mode 3
    int heliModePrice = 0;            ///< diamonds that open mode 8

    // --- Panels and buttons (scene content) ---
    eng::Ref<eng::GameObject> MainMenu, dailyRewardsPanel, PlayerSelectionPanel, ModeSelection, levelPanel,
        roadrushPanel, advancedModeSelection, unlockAdvancedModePanel, unlockHeliModePanel, insufficientCash,
        purchasedSuccessfully, selectModeBtn, selectBtnLevel, loading, SplashScreen, fortuneWheel,
        watchCoinAdPanel, watchDiamondAdPanel, successPanelCoins, successPanelDiamonds, failedPanel,
        WatchVideoTounlockModeBtn, videoNotAvailablePanel, advancedModeLockedIcon, heliModeLockedIcon,
        spinRewardSuccessPanel, spinWithCoinPanel;
    eng::Ref<eng::Slider> loadingBar;                  ///< shows the level scene's load progress
    eng::Ref<eng::Text> WatchVideoCounterText;         ///< "n/5" on the mode 1 card
    std::vector<eng::Ref<eng::GameObject>> modeHighligters;  ///< one per mode card, by card index
    /// The level grid every mode shares. Children of each: 0 lock, 1 label, 2 mode-7 marker, 3 highlight.
    std::vector<eng::Ref<eng::Button>> levelButtons;
    std::vector<std::string> levelDescriptions;        ///< at least three; one is shown at random
    eng::Ref<eng::Text> levelDescriptionText;
    std::vector<eng::Ref<eng::Text>> CoinsText;        ///< every coin counter of the menu
    std::vector<eng::Ref<eng::Text>> DiamondText;      ///< every diamond counter of the menu
    eng::Ref<eng::Text> totalSpinsText;                ///< free spins held, on the spin wheel panel
    int totalSpins = 0;                                ///< last value shown there

    /// The pending background load of the level scene; empty until a level is started.
    std::shared_ptr<eng::AsyncOperation> async;

    // --- Lifecycle ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    // --- Panel navigation (buttons) ---
    /// Only "Play" does something: opens the character selection.
    void onMainButtonClicked(const std::string& button);
    void onPlayerBack();
    /// Character selection to mode selection.
    void Play();
    /// Mode selection back to the character selection, then an interstitial.
    void ModeBack();
    void LevelBack();
    void OnSpinAndWinBtnClick();
    void OnSpinAndWinBackClick();

    // --- Modes ---
    /// A tap on mode card `card` (0..8).
    void onSelectMode(int card);
    /// A tap on the jets-war card inside advancedModeSelection: selects mode 3 once it is bought.
    void onSelectAdvancedMode();
    /// The select-mode button: opens the level grid (or the racing panel for mode 2).
    void SelectMode();
    void UnlockAdvancedModeYes();
    void UnlockHeliModeYes();
    /// The cancel buttons of the two unlock panels.
    void UnlockModeNo(eng::GameObject& panel);
    /// Offers the next rewarded video towards opening mode 1.
    void WatchVideoToUnlockMode();
    /// Reward of that video: counts it, and opens mode 1 at the fifth.
    void VideoCounter();
    void handleModeLockingIcons();

    // --- Levels ---
    /// Locks the grid, then unlocks the levels the selected mode's progress allows and selects the next one.
    void checkUnlockedLevels();
    /// Highlights level `level`, makes it the selection and shows a random description.
    void LevelSelectionFunction(int level);
    /// The level play button: starts loading the level scene in the background.
    void SelectButtonLevel();

    // --- Balances and offers ---
    /// Creates "CashEarned" with StartingCoins when absent, then refreshes every coin counter.
    void UpdateCash();
    /// Same with "DiamondsEarned", StartingGems and the diamond counters.
    void UpdateDiamonds();
    void WatchVideoAdCoins();
    void WatchVideoAdDiamonds();
    void OnCoinsSuccess();
    void OnDiamondsSuccess();

    // --- Spin wheel operations kept here ---
    /// One spin taken: "TotalSpins" - 1.
    void OnSpinWheelClick();
    /// totalSpins := "TotalSpins", shown in totalSpinsText.
    void UpdateTotalSpins();
    /// Offers a rewarded video for a free spin.
    void ShowRewardedVideoForSpin();
    /// Reward of that video: one more spin.
    void GiveSpinReward();

    // --- Panel animations ---
    /// Shows `panel` and plays the "in" animation of every panel animation on it and below.
    static void PlayinAnim(eng::GameObject& panel);
    /// Plays their "out" animation; each hides its own object at the end.
    static void PlayOutAnim(eng::GameObject& panel);

private:
    bool IsBound(const eng::Button* button) const;
    std::vector<eng::Ref<eng::Button>> boundLevelButtons_;
};

}  // namespace game
