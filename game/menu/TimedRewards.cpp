/*
 * Counts a wait down by frame time and saves it as the moment the wait began, so time spent with
 * the app closed counts too. Initialize turns the saved moment into the time left, Update counts
 * down and raises canClaim, and Claim or Reset starts over. Update calls Initialize itself if
 * nothing has set the timer up yet.
 */
#include "game/menu/TimedRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/RunInstance.h"

#include <algorithm>
#include <cmath>

namespace game {

using eng::PlayerPrefs;

TimedRewards& TimedRewards::instance() { return RunInstance::FindOrCreate(_instance, "TimedRewards"); }

void TimedRewards::Awake() { RunInstance::Claim(_instance, *this); }

void TimedRewards::OnDestroy() { RunInstance::Release(_instance, *this); }

void TimedRewards::Initialize() {
    isInitialized_ = true;
    canClaim = false;
    const eng::TimeSpan full = eng::TimeSpan::FromSeconds(maxTime);
    const std::string saved = PlayerPrefs::GetString(kTimeKey, "");
    const auto start = saved.empty() ? std::nullopt : eng::DateTime::ParseRoundTrip(saved);
    if (!saved.empty() && !start)
        eng::Log::WarnOnce("timed-rewards-bad-date", "the saved prize timer \"{}\" is not a date; the wait starts again", saved);
    if (!start) {
        timer = full;
        lastRewardTime = eng::DateTime::Now();
        return;
    }
    // Begun 1200 s ago with a maxTime of 3600, the wait has 2400 s left. A start older than
    // maxTime gives a negative timer, which the next Update turns into canClaim.
    lastRewardTime = *start;
    // A start later than now (the clock went back) never makes the wait longer than a full one.
    timer = std::min(*start - eng::DateTime::Now() + full, full);
}

void TimedRewards::Update() {
    if (!isInitialized_) Initialize();
    if (canClaim) return;
    timer = timer - eng::TimeSpan::FromSeconds(eng::Time::deltaTime);
    if (timer > eng::TimeSpan()) {
        Save();
        return;
    }
    canClaim = true;
    if (onCanClaim) onCanClaim();
}

void TimedRewards::Save() {
    const long long second = static_cast<long long>(std::floor(timer.TotalSeconds()));
    if (second == savedSecond_) return;
    savedSecond_ = second;
    // With 2400 of 3600 s left this is -1200 s, so the date written lies 1200 s before now.
    const eng::TimeSpan waited = timer - eng::TimeSpan::FromSeconds(maxTime);
    PlayerPrefs::SetString(kTimeKey, (eng::DateTime::Now() + waited).ToRoundTrip());
}

void TimedRewards::Claim() {
    lastRewardTime = eng::DateTime::Now();
    PlayerPrefs::SetString(kTimeKey, lastRewardTime.ToRoundTrip());
    timer = eng::TimeSpan::FromSeconds(maxTime);
    canClaim = false;
    isInitialized_ = true;
    // Save runs only while the timer is positive, so no second it computes equals -1 and its next
    // call writes.
    savedSecond_ = -1;
}

void TimedRewards::Reset() {
    PlayerPrefs::DeleteKey(kTimeKey);
    timer = eng::TimeSpan::FromSeconds(maxTime);
    canClaim = false;
    isInitialized_ = true;
    savedSecond_ = -1;
}

}  // namespace game
