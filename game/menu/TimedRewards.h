// The countdown prize: an hour-long timer that survives restarts of the app through the saved
// "TimedRewardsTime", can be claimed when it runs out, and then starts again. It pays nothing by
// itself; whoever shows it decides what a claim is worth. One instance for the run of the app.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/services/DateTime.h"

#include <functional>

namespace game {

class TimedRewards final : public eng::Behaviour {
public:
    static inline const char* kTimeKey = "TimedRewardsTime";

    float maxTime = 3600.0f;        ///< seconds from one prize to the next; default one hour
    eng::TimeSpan timer;            ///< time left
    eng::DateTime lastRewardTime;   ///< the last claim (or the start of the wait)
    bool canClaim = false;
    std::function<void()> onCanClaim;  ///< called once when the wait ends

    /// The live instance: the existing one, one found in the scene, or a new one on its own object.
    static TimedRewards& instance();
    static TimedRewards* existing() { return _instance; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Reads the saved start of the wait and sets the time left.
    void Initialize();
    /// Claims the prize (whether or not it is ready: the panel only offers it when it is) and waits again.
    void Claim();
    /// Forgets the saved wait and starts a full one.
    void Reset();

private:
    void Save();
    static inline TimedRewards* _instance = nullptr;
    bool isInitialized_ = false;
    long long savedSecond_ = -1;  ///< the whole second last written, so the store is not written every frame
};

}  // namespace game
