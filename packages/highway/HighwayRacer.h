// The player's side of a highway run, on the player's car: a count-down, then the clock runs and
// every metre scores; overtakes and near misses pay bonuses, checkpoints buy time, hits on traffic
// cost the car its health and damage the car hit. The run ends in a crash (no health left) or
// when the clock runs out; then the car coasts to rest and onRunEnded reports how it went.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "packages/highway/RunScore.h"

#include <functional>
#include <string>

namespace vehicle {
class CarController;
}

namespace highway {

class Traffic;
class TrafficCar;

enum class RunPhase { CountDown, Running, Ended };
enum class RunEnd { None, Crashed, TimedOut };

class HighwayRacer final : public eng::Behaviour {
public:
    /// The racer of the scene while one exists (the traffic's damage receivers pay it their bonus).
    static inline HighwayRacer* instance = nullptr;

    eng::Ref<vehicle::CarController> car;   ///< the player's car; required
    eng::Ref<Traffic> traffic;              ///< the traffic overtaken; required
    ScoreRules rules;
    float countDownSeconds = 3.0f;          ///< before the car may go; default 3
    float startSeconds = 60.0f;             ///< on the clock at the start; default 60
    float checkpointMetres = 1000.0f;       ///< a checkpoint every this many metres; default 1000
    float checkpointSeconds = 25.0f;        ///< time the first checkpoint gives; default 25
    float checkpointSecondsStep = 2.0f;     ///< each later one gives this much less; default 2
    float minCheckpointSeconds = 12.0f;     ///< but never less than this; default 12
    int maxHealth = 100;                    ///< the car's health at the start; default 100
    float freeBumpKmh = 6.0f;               ///< closing speeds up to this cost nothing; default 6
    float hitRepeatSeconds = 0.4f;          ///< contacts with the same car this soon after a hit are the same hit; default 0.4
    float damagePerKmh = 1.1f;              ///< health (and traffic hit points) per km/h of closing speed above it; default 1.1 (a 100 km/h rear-ending wrecks)
    float grindPerSecond = 30.0f;           ///< health lost per second pressed against a traffic car; default 30
    float nearMissGap = 1.1f;               ///< metres between the sides that count as a near miss; default 1.1
    float nearMissMinKmh = 70.0f;           ///< near misses count from this speed; default 70
    float halfWidth = 1.0f;                 ///< half the player's car width, metres; default 1
    float resultsDelay = 1.5f;              ///< seconds from the end of the run to onRunEnded; default 1.5
    float resetAfterSeconds = 1.5f;         ///< on its side or roof this long, the car is put back; default 1.5
    std::vector<float> lanes{-5.4f, -1.8f, 1.8f, 5.4f};  ///< lane centres for a reset

    /// A bonus was paid ("OVERTAKE", "NEAR MISS x2", "CHECKPOINT", "WRECKED") with its points
    /// (seconds for a checkpoint).
    std::function<void(const std::string& label, int amount)> onBonus;
    /// The run is over; called once, resultsDelay after it ended.
    std::function<void(RunEnd)> onRunEnded;

    /// The destroyed-traffic bonus: a traffic car died (paid on every death of a pooled car).
    void DestroyedTrafficBonus();

    RunPhase phase() const { return phase_; }
    RunEnd endReason() const { return end_; }
    const RunScore& score() const { return score_; }
    float timeLeft() const { return timeLeft_; }
    float countDownLeft() const { return countDown_; }
    int health() const { return health_; }
    float kmh() const;
    /// Metres from the run's start along the road.
    float metres() const { return score_.metres(); }
    int checkpoints() const { return checkpoints_; }
    int resets() const { return resets_; }

    /// Ends the run now (a quit from the pause menu ends it as a time-out).
    void End(RunEnd why);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    /// Pushing a car along is no way to drive: it wears the car down.
    void OnCollisionStay(const eng::Collision& collision) override;
    void OnDestroy() override;

private:
    void Score(float dt);
    void WatchTraffic();
    void Checkpoints();
    void KeepOnWheels(float dt);
    void Bonus(const std::string& label, int amount);
    void TakeDamage(int damage);

    RunScore score_;
    RunPhase phase_ = RunPhase::CountDown;
    RunEnd end_ = RunEnd::None;
    float countDown_ = 3.0f;
    float timeLeft_ = 60.0f;
    float endedFor_ = 0.0f;
    bool reported_ = false;
    int health_ = 100;
    float startZ_ = 0.0f, lastZ_ = 0.0f;
    int checkpoints_ = 0;
    float tippedFor_ = 0.0f;
    int resets_ = 0;
    float oldFixedStep_ = 0.02f;
    float grind_ = 0.0f;  // health worn off by pushing, not yet taken (whole points are)
    double lastGrindStep_ = -1.0;
};

}  // namespace highway
