/*
 * Plain integer reads and writes of two save keys: a key that was never written reads as 0, and
 * the setters store any value unchecked.
 */
#include "game/levelflow/PlayerPrefHandler.h"

#include "engine/prefs/PlayerPrefs.h"

namespace game {

int PlayerPrefHandler::GetTotalFortuneSpins() { return eng::PlayerPrefs::GetInt(TotalSpins, 0); }
void PlayerPrefHandler::SetTotalFortuneSpins(int value) { eng::PlayerPrefs::SetInt(TotalSpins, value); }
int PlayerPrefHandler::GetRandomIconAd() { return eng::PlayerPrefs::GetInt(RandomIconAd, 0); }
void PlayerPrefHandler::SetRandomIconAd(int value) { eng::PlayerPrefs::SetInt(RandomIconAd, value); }

}  // namespace game
