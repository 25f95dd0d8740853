/*
 * Runs one highway race as a state machine: CountDown, Running, then Ended. Update() advances the
 * phase and, while running, scores distance, overtakes and checkpoints and runs the clock down.
 * Collisions arrive separately and go through TakeDamage(). A crash and a time-out both finish in
 * End(), which takes control from the driver, and the result is reported after a delay. Start()
 * must run first, as it sets the score, clock and health.
 */
#include "packages/highway/HighwayRacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "packages/highway/Traffic.h"
#include "packages/highway/TrafficCar.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/HighwayVehicleSettings.h"

#include <algorithm>
#include <cmath>

namespace highway {

void HighwayRacer::Awake() {
    instance = this;
    // The highway copy of the driving runs its physics at its own step for as long as the race is on.
    oldFixedStep_ = eng::Time::fixedDeltaTime;
    // This setting is global, so the old step is kept and OnDestroy() puts it back.
    eng::Time::fixedDeltaTime = vehicle::HighwayVehicleSettings().fixedTimeStep;
}

void HighwayRacer::OnDestroy() {
    // Cleared only if it still points here, so a racer that registered later isn't dropped.
    if (instance == this) instance = nullptr;
    eng::Time::fixedDeltaTime = oldFixedStep_;
}

void HighwayRacer::Start() {
    score_ = RunScore(rules);
    phase_ = RunPhase::CountDown;
    countDown_ = countDownSeconds;
    timeLeft_ = startSeconds;
    health_ = maxHealth;
    startZ_ = lastZ_ = transform().position().z;
    if (!car) eng::Log::Error("HighwayRacer: no car set; the run cannot be driven");
    // With no count-down the run starts at once, so control is given here; the CountDown branch in
    // Update() will never run.
    if (vehicle::CarController* c = car.get()) c->canControl = countDown_ <= 0.0f;
    if (countDown_ <= 0.0f) phase_ = RunPhase::Running;
}

float HighwayRacer::kmh() const {
    const vehicle::CarController* c = car.get();
    return c ? c->speed() : 0.0f;
}

void HighwayRacer::Update() {
    const float dt = eng::Time::deltaTime;
    switch (phase_) {
        case RunPhase::CountDown:
            countDown_ -= dt;
            // Keeps the mark at the car, so any rolling before the start doesn't score.
            lastZ_ = transform().position().z;
            if (countDown_ <= 0.0f) {
                countDown_ = 0.0f;
                phase_ = RunPhase::Running;
                if (vehicle::CarController* c = car.get()) c->canControl = true;
            }
            break;
        case RunPhase::Running:
            // Order matters. Score() updates the metres that Checkpoints() reads, and checkpoint
            // time is added before the clock is tested, so crossing a checkpoint with 0.01 s left
            // keeps the run alive.
            Score(dt);
            WatchTraffic();
            Checkpoints();
            KeepOnWheels(dt);
            timeLeft_ = std::max(0.0f, timeLeft_ - dt);
            if (timeLeft_ <= 0.0f) End(RunEnd::TimedOut);
            break;
        case RunPhase::Ended:
            endedFor_ += dt;
            if (!reported_ && endedFor_ >= resultsDelay) {
                reported_ = true;
                if (onRunEnded) onRunEnded(end_);
            }
            break;
    }
}

void HighwayRacer::Score(float dt) {
    const float z = transform().position().z;
    // Only progress beyond the furthest point counts, so reversing and driving again pays once.
    if (z > lastZ_) {
        score_.Drive(z - lastZ_, kmh(), dt);
        lastZ_ = z;
    } else {
        score_.Drive(0.0f, kmh(), dt);
    }
}

void HighwayRacer::WatchTraffic() {
    Traffic* t = traffic.get();
    if (!t) return;
    const eng::Vec3 me = transform().position();
    for (const auto& ref : t->pool()) {
        TrafficCar* other = ref.get();
        if (!other || !other->gameObject().activeSelf()) continue;
        const eng::Vec3 p = other->transform().position();
        const bool ahead = p.z > me.z;
        // An overtake is a car that was ahead last frame and no longer is. The passed flag stops
        // it paying again if the player drops back and passes once more.
        if (other->wasAhead && !ahead && !other->passed && !other->immobilized) {
            other->passed = true;
            Bonus("OVERTAKE", score_.Overtake());
            // The gap is between the cars' sides: centres 3 m apart with half widths of 1 m each
            // leave 1 m, which is under the default 1.1.
            const float gap = std::fabs(p.x - me.x) - other->halfWidth - halfWidth;
            if (!other->touched && gap < nearMissGap && kmh() >= nearMissMinKmh) {
                const int combo = score_.combo();
                const int paid = score_.NearMiss();
                Bonus(combo > 1 ? "NEAR MISS x" + std::to_string(combo) : std::string("NEAR MISS"), paid);
            }
        }
        other->wasAhead = ahead;
    }
}

void HighwayRacer::Checkpoints() {
    // A spacing of 0 or less would make the loop below endless.
    if (checkpointMetres <= 0.0f) return;
    while (score_.metres() >= checkpointMetres * static_cast<float>(checkpoints_ + 1)) {
        // The defaults give 25, 23, 21 seconds and so on, down to 13 for the seventh and 12 from
        // the eighth on.
        const float bonus = std::max(minCheckpointSeconds, checkpointSeconds - checkpointSecondsStep * static_cast<float>(checkpoints_));
        ++checkpoints_;
        timeLeft_ += bonus;
        Bonus("CHECKPOINT", static_cast<int>(bonus));
    }
}

void HighwayRacer::KeepOnWheels(float dt) {
    if (!vehicle::HighwayVehicleSettings().automaticReset) return;
    // An up.y below 0.35 means a tilt of about 70 degrees or more; the height test catches a car
    // that has fallen below the road.
    const bool tipped = transform().up().y < 0.35f || transform().position().y < -5.0f;
    // One upright frame clears the timer, so the car must stay tipped without a break to be reset.
    tippedFor_ = tipped ? tippedFor_ + dt : 0.0f;
    if (tippedFor_ < resetAfterSeconds) return;
    tippedFor_ = 0.0f;
    eng::Vec3 p = transform().position();
    float lane = lanes.empty() ? 0.0f : lanes.front();
    for (float l : lanes)
        if (std::fabs(l - p.x) < std::fabs(lane - p.x)) lane = l;
    p = {lane, 0.6f, p.z};
    // Identity rotation faces +z, the way progress is measured. z is kept, so a reset neither
    // gains nor loses distance.
    transform().SetPositionAndRotation(p, eng::Quaternion::identity);
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) {
        // 8 m/s is about 29 km/h, so the car is rolling again when put back.
        body->SetVelocity({0, 0, 8.0f});
        body->SetAngularVelocity({0, 0, 0});
    }
    ++resets_;
}

void HighwayRacer::OnCollisionEnter(const eng::Collision& collision) {
    if (phase_ != RunPhase::Running || !collision.gameObject) return;
    TrafficCar* other = collision.gameObject->GetComponentInParent<TrafficCar>();
    if (!other || other->immobilized) return;
    eng::Vec3 mine{0, 0, 0};
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) mine = body->velocity();
    // Relative speed counts, not the player's own: 30 m/s into a car doing 20 m/s closes at 10
    // m/s, or 36 km/h.
    const float closingKmh = glm::length(mine - other->velocity()) * 3.6f;
    // Set before the tests below, so even a harmless bump rules out a near miss with this car.
    other->touched = true;
    // One blow is one hit, however many of the two cars' colliders (body, wheels) touched in it.
    if (eng::Time::time - other->lastHitTime < hitRepeatSeconds) return;
    // Returns before lastHitTime is set, so a light touch doesn't shield the car from a harder
    // blow right after it.
    if (closingKmh <= freeBumpKmh) return;
    other->lastHitTime = eng::Time::time;
    // At 36 km/h the defaults give (36 - 6) * 1.1 = 33 points.
    const int damage = static_cast<int>(std::lround((closingKmh - freeBumpKmh) * damagePerKmh));
    if (damage <= 0) return;
    Bonus("HIT -" + std::to_string(damage), 0);
    // The car hit takes the same blow through its damage receiver, whatever that is.
    other->gameObject().SendMessage("ApplyDamage", damage);
    TakeDamage(damage);
}

void HighwayRacer::OnCollisionStay(const eng::Collision& collision) {
    if (phase_ != RunPhase::Running || !collision.gameObject) return;
    TrafficCar* other = collision.gameObject->GetComponentInParent<TrafficCar>();
    if (!other || other->immobilized) return;
    // Once a physics step, however many colliders of the two cars touch.
    if (eng::Time::fixedTime == lastGrindStep_) return;
    lastGrindStep_ = eng::Time::fixedTime;
    grind_ += grindPerSecond * eng::Time::fixedDeltaTime;
    if (grind_ < 1.0f) return;
    // Health is whole points, so the fraction carries over. With a 0.02 s step, grind_ reaches
    // 0.6, then 1.2: one point is taken and 0.2 stays.
    const int damage = static_cast<int>(grind_);
    grind_ -= static_cast<float>(damage);
    TakeDamage(damage);
}

void HighwayRacer::TakeDamage(int damage) {
    health_ = std::max(0, health_ - damage);
    if (health_ <= 0) End(RunEnd::Crashed);
}

void HighwayRacer::DestroyedTrafficBonus() {
    // Still pays after the run has ended, so traffic that is wrecked late counts.
    if (phase_ == RunPhase::CountDown) return;
    Bonus("WRECKED", score_.DestroyedTraffic());
}

void HighwayRacer::End(RunEnd why) {
    // The first reason stands; a later call can't change it or restart the results delay.
    if (phase_ == RunPhase::Ended) return;
    phase_ = RunPhase::Ended;
    end_ = why;
    endedFor_ = 0.0f;
    if (vehicle::CarController* c = car.get()) c->canControl = false;
}

void HighwayRacer::Bonus(const std::string& label, int amount) {
    if (onBonus) onBonus(label, amount);
}

}  // namespace highway
