#include "game/levelflow/LevelProgress.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/SaveKeys.h"

namespace game::LevelProgress {

void RecordCompletion(int modeIndex, int levelNum) {
    const char* key = SaveKeys::LevelProgressKey(modeIndex);
    if (!key) return;
    if (eng::PlayerPrefs::GetInt(key, 0) <= levelNum) eng::PlayerPrefs::SetInt(key, levelNum + 1);
}

int HighestUnlocked(int modeIndex) {
    const char* key = SaveKeys::LevelProgressKey(modeIndex);
    return key ? eng::PlayerPrefs::GetInt(key, 0) : 0;
}

int AddCash(int amount, int fallback) {
    const int value = eng::PlayerPrefs::GetInt(SaveKeys::Cash, fallback) + amount;
    eng::PlayerPrefs::SetInt(SaveKeys::Cash, value);
    return value;
}

int AddDiamonds(int amount, int fallback) {
    const int value = eng::PlayerPrefs::GetInt(SaveKeys::Diamonds, fallback) + amount;
    eng::PlayerPrefs::SetInt(SaveKeys::Diamonds, value);
    return value;
}

}  // namespace game::LevelProgress
