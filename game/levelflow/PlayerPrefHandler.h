// The two saved-progress keys that have accessors of their own; every other key is written as a
// literal where it is used (see game/levelflow/SaveKeys.h for the list).
#pragma once

#include <string>

namespace game {

struct PlayerPrefHandler {
    static inline const std::string TotalSpins = "TotalSpins";
    /// Kept with its accessors although nothing reads it: older saves may hold it.
    static inline const std::string RandomIconAd = "RandomIconAd";

    static int GetTotalFortuneSpins();
    static void SetTotalFortuneSpins(int value);
    static int GetRandomIconAd();
    static void SetRandomIconAd(int value);
};

}  // namespace game
