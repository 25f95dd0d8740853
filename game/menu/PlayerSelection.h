// The character selection screen: five characters, prices in coins (character 2 in diamonds),
// saved ownership, and the character the level scene will play.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace eng {
class Camera;
class Text;
}  // namespace eng

namespace game {

class PlayerSelection final : public eng::Behaviour {
public:
    // --- Live for the whole run ---
    static inline int playerIndex = 0;          ///< the character shown on the screen; default 0
    static inline int selectedPlayerIndex = 0;  ///< the character the level scene plays, 0..4; default 0
    static inline PlayerSelection* instance = nullptr;  ///< the live screen

    /// The character bought with diamonds; 0 is free and 4 is earned in play, never sold.
    static constexpr int kDiamondCharacter = 2;
    static constexpr int kEarnedCharacter = 4;
    /// Seconds before the continue button shows for an owned character (scaled time).
    static constexpr float kNextButtonDelay = 1.0f;

    // --- Scene content ---
    std::vector<eng::Ref<eng::GameObject>> players;  ///< showcase model per character
    std::vector<int> playerPrice;                    ///< one per character; its length is the character count
    std::vector<std::string> TeamNames;              ///< display name per character
    eng::Ref<eng::Text> TeamnameTxt;
    eng::Ref<eng::GameObject> nextBtn, buyButtonByCoins, priceTextByCoins, buyButtonByGems, priceTextByGems,
        purchasedSuccessfully, insufficientCoins, insufficientGems;
    eng::Ref<eng::Text> coinsText;       ///< the screen's coin counter
    eng::Ref<eng::Camera> Main_Camera;   ///< the menu's camera, off while the screen is open
    std::string coinsPref = "CashEarned";
    std::string pPref = "UnlockPlayer";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    void Right();
    void Left();
    /// Buys the shown character with coins.
    void Buy();
    /// Buys the shown character with diamonds.
    void BuyByGems();
    /// Continues to the mode selection with the shown character.
    void OnCharacterSelectionPlay();
    /// 0 hides the buy and continue buttons; otherwise shows those that fit the shown character.
    void NextBtnsActive(int show);
    /// Shows `character`, selecting it when owned.
    void UpdatePlayerStatus(int character);
    void SelectPlayer();
    void UpdateCash();

    /// Number of characters (the length of playerPrice).
    int characterCount() const { return static_cast<int>(playerPrice.size()); }
    /// True when `character`'s ownership key is 1.
    bool IsOwned(int character) const;

private:
    eng::Routine ShowNextButtonLater();
    void ShowPrice(const eng::Ref<eng::GameObject>& priceText, int character);
    eng::Coroutine pendingNext_;
};

}  // namespace game
