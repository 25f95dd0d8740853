/*
 * Decides which calendar day can be claimed by comparing a running clock with the last claim saved
 * in the player prefs. A check starts the clock if needed and sets availableReward and lastReward.
 * A claim calls the listeners, saves the day and the time, then checks again, which closes the
 * day. Paying is left to the listeners; this class keeps the rules and the record.
 */
#include "game/menu/DailyRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/RunInstance.h"

#include <cmath>
#include <cstdlib>

namespace game {

using eng::PlayerPrefs;

const eng::OpTable& DailyRewards::Ops() const {
    static const eng::OpTable table{
        eng::Op("CheckRewards", &DailyRewards::CheckRewards),
        eng::Op<int>("ClaimPrize", &DailyRewards::ClaimPrize),
        eng::Op("Reset", &DailyRewards::Reset),
    };
    return table;
}

DailyRewards& DailyRewards::instance() { return RunInstance::FindOrCreate(_instance, "DailyRewards"); }

void DailyRewards::Awake() { RunInstance::Claim(_instance, *this); }

void DailyRewards::OnDestroy() { RunInstance::Release(_instance, *this); }

// Device time is read once; later checks keep the running clock, so time added to it by the
// panel's buttons is not lost.
void DailyRewards::EnsureClock() {
    if (isInitialized) return;
    timer = eng::DateTime::Now();
    isInitialized = true;
}

void DailyRewards::Update() {
    if (!isInitialized) return;
    // The clock runs on game time in whole seconds; what is left over a second is dropped.
    t += eng::Time::deltaTime;
    if (t >= 1.0f) {
        timer = timer.AddSeconds(1);
        t = 0.0f;
    }
}

void DailyRewards::CheckRewards() {
    EnsureClock();
    lastReward = PlayerPrefs::GetInt(LAST_REWARD, 0);
    const std::string saved = PlayerPrefs::GetString(LAST_REWARD_TIME, "");
    if (saved.empty()) {
        availableReward = 1;
        return;
    }
    const std::optional<eng::DateTime> parsed = eng::DateTime::ParseRoundTrip(saved);
    if (!parsed) {
        // A damaged save must not lock the calendar for good: treat it as never claimed.
        eng::Log::WarnOnce("daily-rewards-bad-date", "the saved daily claim time \"{}\" is not a date; it counts as never claimed",
                           saved);
        availableReward = 1;
        return;
    }
    lastRewardTime = *parsed;
    const eng::TimeSpan since = timer - lastRewardTime;
    eng::Log::Info("Last claim was {} hours ago.", static_cast<long long>(since.TotalHours()));
    if (since < eng::TimeSpan()) {
        // The clock stands before the last claim (turned back, or a date far ahead): nothing is
        // claimable until it has passed that claim again, so the day cannot be claimed twice.
        availableReward = 0;
        return;
    }
    // Whole days, rounded down: 23 hours give 0 and offer nothing, 24 up to just under 48 give 1
    // and offer the next day, 48 or more start again at day 1.
    const long long days = static_cast<long long>(since.TotalHours()) / 24;
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // With 7 rewards, a last claim of 7 wraps to day 1. The zero goes into memory only; the
        // saved key stays 7 until the next claim.
        if (lastReward >= static_cast<int>(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            eng::Log::Info("Player can claim prize {}", availableReward);
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        eng::Log::Info("Prize reset ");
    }
}

void DailyRewards::ClaimPrize(int day) {
    if (availableReward == day && day > 0) {
        // Calls go through a copy, so a listener can add or remove listeners without upsetting the
        // loop.
        const std::vector<Listeners> snapshot = listeners_;
        for (const auto& l : snapshot)
            if (l.onClaimPrize) l.onClaimPrize(day);
        // Used for the log line only; a day past the table logs 0.
        const int entry = day <= static_cast<int>(rewards.size()) ? rewards[static_cast<size_t>(day - 1)] : 0;
        eng::Log::Info("Reward [{}] Claimed!", entry);
        PlayerPrefs::SetInt(LAST_REWARD, availableReward);
        PlayerPrefs::SetString(LAST_REWARD_TIME, timer.ToRoundTrip());
    } else if (lastReward < day) {
        // A day beyond the last claimed one that is not open yet is only logged; no listener hears
        // of it.
        eng::Log::Info("Cannot Claim this reward! Can only claim reward #{}", availableReward);
    } else {
        const std::vector<Listeners> snapshot = listeners_;
        for (const auto& l : snapshot)
            if (l.onPrizeAlreadyClaimed) l.onPrizeAlreadyClaimed(day);
        eng::Log::Info("Reward already claimed. Try again tomorrow");
    }
    // Reads back the claim just saved: no time has passed, so availableReward becomes 0 and
    // lastReward the claimed day.
    CheckRewards();
}

// Only the saved keys go; availableReward and lastReward keep their values until the next
// CheckRewards.
void DailyRewards::Reset() {
    PlayerPrefs::DeleteKey(LAST_REWARD);
    PlayerPrefs::DeleteKey(LAST_REWARD_TIME);
}

int DailyRewards::AddListeners(DayListener onClaimPrize, DayListener onPrizeAlreadyClaimed) {
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::move(onClaimPrize), std::move(onPrizeAlreadyClaimed)});
    return id;
}

void DailyRewards::RemoveListeners(int id) {
    std::erase_if(listeners_, [id](const Listeners& l) { return l.id == id; });
}

}  // namespace game
