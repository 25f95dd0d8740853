#include "game/levelflow/LevelProgress.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/SaveKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

// Balances live in 32-bit ints: a sum past the top would wrap to a huge debt, and a negative
// balance (a store edited by hand, an unchecked spender) would lock every price. Both are held
// at their bounds instead.
int AddTo(const char* key, int amount, int fallback) {
    const std::int64_t sum = std::int64_t{eng::PlayerPrefs::GetInt(key, fallback)} + amount;
    const int value = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    eng::PlayerPrefs::SetInt(key, value);
    return value;
}

int AddCash(int amount, int fallback) { return AddTo(SaveKeys::Cash, amount, fallback); }

int AddDiamonds(int amount, int fallback) { return AddTo(SaveKeys::Diamonds, amount, fallback); }

}  // namespace game::LevelProgress
