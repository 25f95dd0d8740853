// The daily reward calendar: its clock, the day that can be claimed now and the claim rules.
// One instance lives for the whole run of the app; the menu's calendar panel listens to it.
// Coming back the day after the last claim offers the next day; missing a day starts again at
// day 1. A saved claim time that does not parse counts as never claimed; one later than the
// clock (the device clock was turned back) offers nothing until the clock has passed it again,
// so no clock change ever pays a day twice.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/services/DateTime.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class DailyRewards final : public eng::Behaviour {
public:
    using DayListener = std::function<void(int day)>;

    static inline const std::string LAST_REWARD_TIME = "LastRewardTime";
    static inline const std::string LAST_REWARD = "LastReward";
    static inline const std::string FMT = "O";  ///< the round-trip date text

    std::vector<int> rewards;          ///< one entry per day of the cycle (scene content); its length is the cycle
    eng::DateTime timer;               ///< the calendar clock: device time at the first check, then game seconds
    eng::DateTime lastRewardTime;      ///< the last claim, read from "LastRewardTime"
    int availableReward = 0;           ///< the day claimable now, 1-based; 0 none
    int lastReward = 0;                ///< the last day claimed in this cycle
    float t = 0.0f;                    ///< game seconds towards the next whole second of the clock
    bool isInitialized = false;        ///< timer has been set

    /// The live calendar: the existing one, one found in the scene, or a new one on its own object.
    static DailyRewards& instance();
    /// The live calendar if there is one, without creating it.
    static DailyRewards* existing() { return _instance; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    /// Reads the saved claim and decides `availableReward` (and a restarted cycle).
    void CheckRewards();
    /// Claims `day` when it is the claimable one; tells the listeners either way.
    void ClaimPrize(int day);
    /// Forgets every claim.
    void Reset();

    /// The listeners of a claim and of a day already claimed; the returned id removes them.
    int AddListeners(DayListener onClaimPrize, DayListener onPrizeAlreadyClaimed);
    void RemoveListeners(int id);

private:
    struct Listeners {
        int id;
        DayListener onClaimPrize, onPrizeAlreadyClaimed;
    };
    void EnsureClock();
    static inline DailyRewards* _instance = nullptr;
    std::vector<Listeners> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace game
