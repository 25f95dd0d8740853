/*
 * Runs the character screen around playerIndex, the character on show. Right, Left and the two
 * purchases end in UpdatePlayerStatus, which redraws the screen, lets NextBtnsActive choose the
 * buttons, and copies an owned character into selectedPlayerIndex for the level scene. Ownership
 * and money live in the player prefs and are read again when needed, so a purchase must save
 * before it redraws. Both indices are static and outlast the screen object.
 */
#include "game/menu/PlayerSelection.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MainMenuManager.h"

namespace game {
namespace {

using eng::PlayerPrefs;


void PopIn(const eng::Ref<eng::GameObject>& panel) {
    if (eng::GameObject* p = panel.get()) MainMenuManager::PlayinAnim(*p);
}

}  // namespace

const eng::OpTable& PlayerSelection::Ops() const {
    static const eng::OpTable table{
        eng::Op("Right", &PlayerSelection::Right),
        eng::Op("Left", &PlayerSelection::Left),
        eng::Op("Buy", &PlayerSelection::Buy),
        eng::Op("BuyByGems", &PlayerSelection::BuyByGems),
        eng::Op("OnCharacterSelectionPlay", &PlayerSelection::OnCharacterSelectionPlay),
        eng::Op<int>("NextBtnsActive", &PlayerSelection::NextBtnsActive),
        eng::Op<int>("UpdatePlayerStatus", &PlayerSelection::UpdatePlayerStatus),
        eng::Op("SelectPlayer", &PlayerSelection::SelectPlayer),
        eng::Op("UpdateCash", &PlayerSelection::UpdateCash),
    };
    return table;
}

void PlayerSelection::Awake() {
    instance = this;
    // characterCount follows the prices, so a missing price drops a character while a missing
    // model only leaves its place empty.
    ENG_CHECK(players.size() == playerPrice.size(), "PlayerSelection: give one showcase model and one price per character");
}

void PlayerSelection::OnDestroy() {
    // Cleared only while it still points here, so a screen that woke later keeps its registration.
    if (instance == this) instance = nullptr;
}

bool PlayerSelection::IsOwned(int character) const {
    // A missing key reads as 0, and any value other than 1 counts as not owned.
    return PlayerPrefs::GetInt(pPref + std::to_string(character), 0) == 1;
}

void PlayerSelection::OnEnable() {
    if (eng::Camera* cam = Main_Camera.get()) cam->SetEnabled(false);
    coinsPref = SaveKeys::Cash;
    // Both key names are set again before the redraw below, which reads ownership and coins
    // through them; values given in the scene are replaced here.
    pPref = "UnlockPlayer";
    playerIndex = 0;
    PlayerPrefs::SetInt(SaveKeys::UnlockPlayer(0), 1);  // character 0 is always owned
    // Opening the screen starts over at character 0 and, as it is owned, also selects it for play.
    UpdatePlayerStatus(0);
}

void PlayerSelection::OnDisable() {
    for (const auto& p : players) Show(p, false);
    if (eng::Camera* cam = Main_Camera.get()) cam->SetEnabled(true);
}

// The name and model follow the argument, but ownership and price follow playerIndex, so set
// playerIndex to the same value first, as the calls in this class do.
void PlayerSelection::UpdatePlayerStatus(int character) {
    if (character < 0 || character >= characterCount()) {
        eng::Log::Error("PlayerSelection: no character {} (the screen has {})", character, characterCount());
        return;
    }
    for (const auto& p : players) Show(p, false);
    Show(buyButtonByCoins, false);
    Show(buyButtonByGems, false);
    Show(priceTextByCoins, false);
    Show(priceTextByGems, false);

    if (eng::Text* t = TeamnameTxt.get(); t && character < static_cast<int>(TeamNames.size())) t->text = TeamNames[character];
    if (character < static_cast<int>(players.size())) Show(players[character], true);
    // The character number doubles as the show flag. Character 0 therefore hides the buttons, and
    // its continue button comes back through the ownership test below.
    NextBtnsActive(character);
    if (IsOwned(playerIndex)) {
        SelectPlayer();
        Show(nextBtn, true);
    }
    UpdateCash();
}

void PlayerSelection::SelectPlayer() { selectedPlayerIndex = playerIndex; }

void PlayerSelection::UpdateCash() {
    if (eng::Text* t = coinsText.get()) t->text = std::to_string(PlayerPrefs::GetInt(coinsPref, 0));
}

eng::Routine PlayerSelection::ShowNextButtonLater() {
    co_await eng::WaitForSeconds(kNextButtonDelay);
    // The handle is dropped once the wait is over, so NextBtnsActive does not try to stop a
    // finished routine.
    pendingNext_ = {};
    Show(nextBtn, true);
}

// The number must be a valid index into playerPrice; it is not checked here.
void PlayerSelection::ShowPrice(const eng::Ref<eng::GameObject>& priceText, int character) {
    Show(priceText, true);
    if (eng::GameObject* go = priceText.get())
        if (auto* t = go->GetComponentInChildren<eng::Text>(true)) t->text = std::to_string(playerPrice[character]);
}

void PlayerSelection::NextBtnsActive(int show) {
    // A wait begun for an owned character must end here, or its continue button could appear after
    // the player has moved on to one that is not owned.
    if (pendingNext_) StopCoroutine(pendingNext_);
    pendingNext_ = {};
    if (show == 0) {
        Show(buyButtonByCoins, false);
        Show(buyButtonByGems, false);
        Show(nextBtn, false);
        return;
    }
    if (IsOwned(playerIndex)) {
        pendingNext_ = StartCoroutine(ShowNextButtonLater());
        return;
    }
    if (playerIndex == kDiamondCharacter) {
        Show(buyButtonByGems, true);
        ShowPrice(priceTextByGems, playerIndex);
        Show(buyButtonByCoins, false);
        Show(priceTextByCoins, false);
    } else if (playerIndex == kEarnedCharacter) {
        Show(buyButtonByCoins, false);
        Show(buyButtonByGems, false);
        Show(priceTextByCoins, false);
        Show(priceTextByGems, false);
    } else if (playerIndex >= 0 && playerIndex < characterCount()) {
        Show(buyButtonByCoins, true);
        ShowPrice(priceTextByCoins, playerIndex);
        Show(buyButtonByGems, false);
        Show(priceTextByGems, false);
    }
    Show(nextBtn, false);  // a character that is not owned cannot be played
}

void PlayerSelection::Right() {
    if (characterCount() == 0) return;
    // Wraps around: with five characters, 4 goes to 0, and Left takes 0 to 4.
    playerIndex = playerIndex + 1 >= characterCount() ? 0 : playerIndex + 1;
    UpdatePlayerStatus(playerIndex);
}

void PlayerSelection::Left() {
    // With no characters the wrap below would give -1.
    if (characterCount() == 0) return;
    playerIndex = playerIndex - 1 < 0 ? characterCount() - 1 : playerIndex - 1;
    eng::Log::Debug("player index {}", playerIndex);
    UpdatePlayerStatus(playerIndex);
}

void PlayerSelection::Buy() {
    const int c = playerIndex;
    // Only a coin character that is not owned yet is for sale: a repeated tap (or a stray call on
    // the diamond or earned character) must never take coins for nothing.
    if (c < 0 || c >= characterCount() || c == kDiamondCharacter || c == kEarnedCharacter || IsOwned(c)) return;
    // Having exactly the price is enough: 500 coins buy a character that costs 500 and leave 0,
    // while 499 only open the panel.
    if (PlayerPrefs::GetInt(SaveKeys::Cash, 0) < playerPrice[c]) {
        PopIn(insufficientCoins);
        return;
    }
    PlayerPrefs::SetInt(SaveKeys::Cash, PlayerPrefs::GetInt(SaveKeys::Cash, 0) - playerPrice[c]);
    PlayerPrefs::SetInt(SaveKeys::UnlockPlayer(c), 1);
    // Ownership is saved by now, so this redraw selects the character and shows the continue
    // button in place of the price.
    UpdatePlayerStatus(c);
    Show(purchasedSuccessfully, true);
    UpdateCash();
    // The menu has a coin counter of its own, which does not follow this screen's.
    if (MainMenuManager* m = MainMenuManager::instance) m->UpdateCash();
}

void PlayerSelection::BuyByGems() {
    const int c = playerIndex;
    // The reverse of the test in Buy: only the diamond character passes, so its price is never
    // taken in coins, nor another's in diamonds.
    if (c != kDiamondCharacter || c >= characterCount() || IsOwned(c)) return;
    if (PlayerPrefs::GetInt(SaveKeys::Diamonds, 0) < playerPrice[c]) {
        PopIn(insufficientGems);
        return;
    }
    PlayerPrefs::SetInt(SaveKeys::Diamonds, PlayerPrefs::GetInt(SaveKeys::Diamonds, 0) - playerPrice[c]);
    PlayerPrefs::SetInt(SaveKeys::UnlockPlayer(c), 1);
    UpdatePlayerStatus(c);
    Show(purchasedSuccessfully, true);
    UpdateCash();
    if (MainMenuManager* m = MainMenuManager::instance) {
        m->UpdateDiamonds();
        m->UpdateCash();
    }
}

void PlayerSelection::OnCharacterSelectionPlay() {
    if (MainMenuManager* m = MainMenuManager::instance) Show(m->ModeSelection, true);
    // Selects the shown character when it is owned; otherwise selectedPlayerIndex keeps its
    // earlier value.
    UpdatePlayerStatus(playerIndex);
    eng::Log::Debug("Selected Player Index is: {}", playerIndex);
}

}  // namespace game
