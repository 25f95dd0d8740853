// For tests that play other screens of the menu: today's daily reward is already claimed, so
// the calendar does not open over the main menu by itself. The calendar has tests of its own.
#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DateTime.h"

namespace game::test {

inline void MarkTodaysRewardClaimed() {
    eng::PlayerPrefs::SetInt("LastReward", 1);
    eng::PlayerPrefs::SetString("LastRewardTime", eng::DateTime::Now().ToRoundTrip());
}

}  // namespace game::test
