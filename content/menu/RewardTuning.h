// The menu's reward tables in one place: the prize wheel's slots, the daily calendar's days and
// the hourly gift.
#pragma once

#include <array>

namespace content::RewardTuning {

/// The prize wheel, slot k at index k: even slots pay diamonds, odd slots coins.
inline constexpr std::array<int, 8> WheelPrize{5, 500, 10, 1000, 25, 2000, 50, 5000};
inline constexpr std::array<const char*, 8> WheelWords{"5 Diamonds",  "500 Coins",  "10 Diamonds", "1000 Coins",
                                                       "25 Diamonds", "2000 Coins", "50 Diamonds", "5000 Coins"};

/// One day of the daily calendar: what it pays, into which saved key, and its wording.
struct Day {
    int amount;
    bool diamonds;
};
inline constexpr std::array<Day, 7> Calendar{{
    {500, false}, {10, true}, {1000, false}, {20, true}, {2000, false}, {40, true}, {5000, false},
}};

/// The main menu's hourly gift: what a claim pays into "CashEarned". The countdown itself pays
/// nothing; the menu decides what its prize is worth.
inline constexpr int HourlyGiftCoins = 250;

}  // namespace content::RewardTuning
