#include "packages/traffic/TrafficDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

namespace traffic {
namespace {

using eng::Vec3;

/// Physics steps between two looks ahead: five steps are a tenth of a second, far less than a
/// car needs to close its stopping gap at town speed.
constexpr int kStepsPerLook = 5;
/// Radius of the swept sphere that looks ahead: a pedestrian off the car's centreline counts.
constexpr float kLookRadius = 0.8f;
/// Metres the viewer must come inside farDistance before a gliding car goes back on its wheels,
/// so a car at the boundary does not switch every step.
constexpr float kFarHysteresis = 10.0f;
/// Degrees of wheel lock that count as full steering input.
constexpr float kFullSteerDegrees = 28.0f;
/// A turn sharper than this at the next node is taken at cornerSpeed.
constexpr float kCornerDegrees = 30.0f;
/// Metres before a corner where the car slows for it.
constexpr float kCornerBrakingDistance = 22.0f;
/// Seconds a car waits for what stands in its way before it creeps on, and how long it creeps.
constexpr float kPatience = 5.0f;
constexpr float kCreepSeconds = 2.0f;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }
Vec3 FlatDir(const Vec3& from, const Vec3& to) { return eng::Normalized(Flat(to - from)); }
/// Right of a level direction (y up, z forward, x right).
Vec3 RightOf(const Vec3& d) { return {d.z, 0.0f, -d.x}; }

}  // namespace

vehicle::CarController* TrafficDriver::car() const { return GetComponent<vehicle::CarController>(); }

void TrafficDriver::Awake() { lookCountdown_ = eng::Random::Range(0, kStepsPerLook); }

void TrafficDriver::OnEnable() {
    if (auto* c = car()) c->canControl = !driverless_;
}

void TrafficDriver::OnDisable() {
    SetFar(false);
    if (auto* c = car()) {
        c->ClearInput();
        c->canControl = false;
    }
}

void TrafficDriver::Begin(int current, int next, int directionValue) {
    currentNode = current;
    nextNode = next;
    direction = directionValue;
    status = directionValue == kNextPoint ? "NextPoint" : "PreviousPoint";
    from_ = current;
    target_ = next;
    if (!network || !network->Has(current)) return;
    // Head for the neighbour in front of the car: the spawner has turned it that way.
    const Vec3 pos = transform().position(), fwd = Flat(transform().forward());
    float best = -2.0f;
    for (int n : network->at(current).neighbours) {
        const float facing = glm::dot(FlatDir(pos, network->at(n).position), fwd);
        if (facing > best) {
            best = facing;
            target_ = n;
        }
    }
    after_ = network->Has(target_) ? PickFollowing(target_, from_) : -1;
}

void TrafficDriver::SetDriverless(bool value) {
    driverless_ = value;
    if (value) SetFar(false);
    if (auto* c = car()) {
        c->ClearInput();
        c->canControl = !value && enabled();
    }
}

Vec3 TrafficDriver::LanePoint(int from, int to) const {
    const roads::RoadNode& a = network->at(from);
    const roads::RoadNode& b = network->at(to);
    const float offset = b.twoWay ? (static_cast<float>(lane) + 0.5f) * b.laneWidth : 0.0f;
    return b.position + RightOf(FlatDir(a.position, b.position)) * offset;
}

int TrafficDriver::PickFollowing(int at, int from) const {
    const roads::RoadNode& n = network->at(at);
    const Vec3 in = network->Has(from) ? FlatDir(network->at(from).position, n.position) : Flat(transform().forward());
    int straight = -1;
    float bestDot = -2.0f;
    int options = 0;
    for (int c : n.neighbours) {
        if (c == from) continue;
        ++options;
        const float d = glm::dot(FlatDir(n.position, network->at(c).position), in);
        if (d > bestDot) {
            bestDot = d;
            straight = c;
        }
    }
    if (options == 0) return from;  // a dead end: turn back
    // Mostly straight on, sometimes a turn, so the streets fill evenly.
    if (options == 1 || eng::Random::value() < 0.6f) return straight;
    int pick = eng::Random::Range(0, options - 1), seen = 0;
    for (int c : n.neighbours) {
        if (c == from || c == straight) continue;
        if (seen++ == pick) return c;
    }
    return straight;
}

void TrafficDriver::Advance() {
    from_ = target_;
    target_ = after_;
    currentNode = from_;
    nextNode = target_;
    after_ = network->Has(target_) ? PickFollowing(target_, from_) : -1;
}

void TrafficDriver::LookAhead(float dt) {
    if (--lookCountdown_ > 0) return;
    lookCountdown_ = kStepsPerLook;
    const Vec3 fwd = eng::Normalized(Flat(transform().forward()));
    const float speed = far_ ? glideSpeed_ : std::fabs(car() ? car()->forwardVelocity() : 0.0f);
    const Vec3 origin = transform().position() + Vec3(0, 0.8f, 0) + fwd * (halfLength + kLookRadius + 0.2f);
    const float reach = safeGap + speed * headway + speed * dt * kStepsPerLook;
    eng::RaycastHit hit;
    blocked_ = byTraffic_ = false;
    gap_ = 1e9f;
    if (eng::Physics::SphereCast(origin, kLookRadius, fwd, hit, reach, obstacleMask, eng::QueryTriggerInteraction::Ignore)) {
        const eng::Rigidbody* own = GetComponent<eng::Rigidbody>();
        if (!own || hit.rigidbody != own) {
            gap_ = hit.distance;
            blocked_ = true;
            byTraffic_ = hit.rigidbody && hit.rigidbody->gameObject().GetComponent<TrafficDriver>();
        }
    }
}

float TrafficDriver::DesiredSpeed() const {
    float desired = cruiseSpeed;
    if (network->Has(after_) && network->Has(target_)) {
        const Vec3 here = FlatDir(network->at(from_).position, network->at(target_).position);
        const Vec3 on = FlatDir(network->at(target_).position, network->at(after_).position);
        const float turn = eng::Angle(here, on);
        const float left = eng::Distance(Flat(transform().position()), Flat(network->at(target_).position));
        if (turn > kCornerDegrees && left < kCornerBrakingDistance) desired = cornerSpeed;
    }
    // Two cars that block each other at a crossing would wait for ever: after a long wait for
    // another traffic car the car creeps on.
    if (creeping_ > 0.0f) return cornerSpeed * 0.5f;
    // Keep the gap: the speed that closes what is free ahead down to safeGap in `headway` seconds.
    const float free = std::max(0.0f, gap_ - safeGap) / headway * 3.6f;
    return gap_ < safeGap ? 0.0f : std::min(desired, free);
}

void TrafficDriver::SetFar(bool value) {
    if (far_ == value) return;
    auto* body = GetComponent<eng::Rigidbody>();
    if (!body) return;
    far_ = value;
    if (value) {
        auto* c = car();
        glideSpeed_ = c ? std::fabs(c->forwardVelocity()) : 0.0f;
        if (network && network->Has(from_) && c && c->speed() < cruiseSpeed + 10.0f)
            rideHeight = std::clamp(transform().position().y - network->at(from_).position.y, 0.2f, 1.5f);
        body->SetKinematic(true);
    } else {
        body->SetKinematic(false);
        body->SetVelocity(eng::Normalized(Flat(transform().forward())) * glideSpeed_);
    }
}

void TrafficDriver::FixedUpdate() {
    if (driverless_ || !network || !network->Has(from_) || !network->Has(target_)) return;
    const float dt = eng::Time::fixedDeltaTime;
    if (viewer) {
        const float d = eng::Distance(Flat(viewer()), Flat(transform().position()));
        if (!far_ && d > farDistance) SetFar(true);
        else if (far_ && d < farDistance - kFarHysteresis) SetFar(false);
    }
    // Reached the lane point, or passed it: on to the next node.
    const Vec3 aim = LanePoint(from_, target_);
    const Vec3 pos = transform().position();
    const Vec3 along = FlatDir(network->at(from_).position, network->at(target_).position);
    if (eng::Distance(Flat(pos), Flat(aim)) < arriveRadius || glm::dot(Flat(aim - pos), along) < 0.0f) {
        if (!network->Has(after_)) return;
        Advance();
    }
    LookAhead(dt);
    // Waiting, then creeping: see DesiredSpeed.
    if (creeping_ > 0.0f) {
        creeping_ -= dt;
    } else if (gap_ < safeGap && byTraffic_) {
        waited_ += dt;
        if (waited_ > kPatience) {
            waited_ = 0.0f;
            creeping_ = kCreepSeconds;
        }
    } else {
        waited_ = 0.0f;
    }
    if (far_) {
        Glide(dt);
    } else if (auto* c = car()) {
        DriveOnWheels(*c);
    }
}

void TrafficDriver::DriveOnWheels(vehicle::CarController& c) {
    const Vec3 a = LanePoint(from_, target_);
    const Vec3 start = network->Has(from_) ? network->at(from_).position : transform().position();
    const Vec3 along = FlatDir(start, network->at(target_).position);
    // Pure pursuit of a point on the lane a little ahead of the car.
    const Vec3 pos = Flat(transform().position());
    const float ahead = 6.0f + std::fabs(c.forwardVelocity()) * 0.4f;
    const float toEnd = glm::dot(Flat(a) - pos, along);
    Vec3 aim;
    if (toEnd > ahead) {
        const Vec3 onLine = Flat(a) - along * toEnd;  // the lane line level with the car
        aim = onLine + along * ahead;
    } else if (network->Has(after_)) {
        aim = Flat(LanePoint(target_, after_));
    } else {
        aim = Flat(a);
    }
    const Vec3 local = transform().InverseTransformDirection(aim - pos);
    const float angle = std::atan2(local.x, std::max(0.1f, local.z)) * eng::Mathf::Rad2Deg;
    const float steer = eng::Mathf::Clamp(angle / kFullSteerDegrees, -1.0f, 1.0f);
    const float kmh = c.forwardVelocity() * 3.6f;
    const float desired = DesiredSpeed();
    if (desired <= 0.0f && kmh < 4.0f) {
        c.SetInput(0.0f, 0.0f, steer, true);  // brake held at rest would reverse: hold the handbrake
    } else if (kmh > desired + 2.0f) {
        c.SetInput(0.0f, eng::Mathf::Clamp((kmh - desired) / 12.0f, 0.3f, 1.0f), steer);
    } else if (kmh < desired) {
        c.SetInput(eng::Mathf::Clamp((desired - kmh) / 10.0f, 0.25f, 0.8f), 0.0f, steer);
    } else {
        c.SetInput(0.0f, 0.0f, steer);
    }
}

void TrafficDriver::Glide(float dt) {
    const float desired = DesiredSpeed() / 3.6f;
    glideSpeed_ = eng::Mathf::MoveTowards(glideSpeed_, desired, 6.0f * dt);
    const Vec3 a = LanePoint(from_, target_);
    const Vec3 pos = transform().position();
    const Vec3 flatNext = eng::MoveTowards(Flat(pos), Flat(a), glideSpeed_ * dt);
    const float road = network->at(from_).position.y;
    const Vec3 next{flatNext.x, road + rideHeight, flatNext.z};
    const Vec3 heading = Flat(a - pos);
    eng::Quat rot = transform().rotation();
    if (glm::dot(heading, heading) > 0.01f)
        rot = eng::RotateTowards(rot, eng::LookRotation(eng::Normalized(heading)), 120.0f * dt);
    transform().SetPositionAndRotation(next, rot);
}

}  // namespace traffic
