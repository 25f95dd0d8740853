// Level unlocking and the currency changes every spender and earner makes.
#pragma once

namespace game::LevelProgress {

/// Records level `levelNum` (zero-based) of `modeIndex` as completed: the stored value (the
/// highest unlocked level) becomes levelNum+1 unless it is already greater, so replaying an old
/// level never lowers progress and never skips ahead. Mode 2 keeps no progress.
void RecordCompletion(int modeIndex, int levelNum);
/// Highest unlocked level index of a mode (0 when nothing is stored, and for mode 2).
int HighestUnlocked(int modeIndex);

/// Adds (or with a negative amount, takes) coins and returns the new balance; `fallback` is what a
/// missing key reads as. The balance stays within 0..2^31-1: it saturates rather than wraps.
int AddCash(int amount, int fallback = 0);
/// The same for diamonds.
int AddDiamonds(int amount, int fallback = 0);
/// The same for any saved whole number that is a balance (a daily reward card names its key).
int AddTo(const char* key, int amount, int fallback = 0);

}  // namespace game::LevelProgress
