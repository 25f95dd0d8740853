// Drives one traffic car along a road network: it steers a real car (vehicle::CarController,
// ray-cast wheels) down its lane from node to node, picks a way on at each crossing, keeps its
// distance to whatever is ahead and stops for it. Far from the viewer the car leaves the wheel
// physics and glides along the same lane as a kinematic body, which costs a few vector sums
// instead of four suspension rays per physics step; it drops back onto its wheels as the viewer
// comes near. A driverless car (thrown, wrecked) gets no input and rolls on, slowing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "packages/roads/RoadNetwork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vehicle {
class CarController;
}

namespace traffic {

/// The driver's direction values and their status texts, as the spawner hands them over.
inline constexpr int kNextPoint = 3;      ///< status "NextPoint"
inline constexpr int kPreviousPoint = 2;  ///< status "PreviousPoint"

class TrafficDriver : public eng::Cloneable<TrafficDriver, eng::Behaviour> {
public:
    std::shared_ptr<const roads::RoadNetwork> network;  ///< the roads it drives; required
    float cruiseSpeed = 36.0f;   ///< km/h on a straight road; default 36
    float cornerSpeed = 15.0f;   ///< km/h through a turn of more than 30 degrees; default 15
    int lane = 0;                ///< 0 the inner lane of its side, 1 the outer; default 0
    float arriveRadius = 6.0f;   ///< metres from a node's lane point where it counts as reached
    float safeGap = 6.0f;        ///< metres kept to what is ahead when stopped; default 6
    float headway = 1.2f;        ///< seconds of travel kept free ahead at speed; default 1.2
    float halfLength = 2.3f;     ///< metres from the car's pivot to its front bumper
    uint32_t obstacleMask = 0xFFFFFFFFu;  ///< layers it stops for (not the road it drives on)
    float farDistance = 90.0f;   ///< metres from the viewer beyond which it glides kinematic
    std::function<eng::Vec3()> viewer;    ///< where the player looks from; none: always on wheels
    float rideHeight = 0.6f;     ///< metres of its pivot above the road, measured when it glides

    // Set-up, as handed over by a spawner (see Begin).
    int direction = 0;           ///< kNextPoint or kPreviousPoint
    std::string status;          ///< "NextPoint" or "PreviousPoint"
    int currentNode = -1;        ///< the node it left (or starts at)
    int nextNode = -1;           ///< the node it drives to

    /// Starts driving from `current` towards `next` with a direction value (3 "NextPoint",
    /// 2 "PreviousPoint"). The first node it heads for is the neighbour of `current` that the car
    /// faces, so a spawner turns the car to choose its way.
    void Begin(int current, int next, int directionValue);
    /// No input at all: the car rolls to rest and can be thrown about.
    void SetDriverless(bool value);
    bool driverless() const { return driverless_; }
    /// Gliding kinematic, far from the viewer.
    bool isFar() const { return far_; }
    /// Something stands in its lane within its stopping reach (it slows or waits for it).
    bool isBlocked() const { return blocked_; }
    /// The node it is driving to now.
    int targetNode() const { return target_; }
    /// Lane point of node `to` on the way from `from`: on the right of the road, in its lane.
    eng::Vec3 LanePoint(int from, int to) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    vehicle::CarController* car() const;
    void Advance();
    int PickFollowing(int at, int from) const;
    void LookAhead(float dt);
    void SetFar(bool value);
    void DriveOnWheels(vehicle::CarController& car);
    void Glide(float dt);
    float DesiredSpeed() const;

    int from_ = -1, target_ = -1, after_ = -1;
    bool far_ = false, blocked_ = false, byTraffic_ = false, driverless_ = false;
    float gap_ = 1e9f;          // metres free ahead at the last look
    float glideSpeed_ = 0.0f;   // m/s while gliding
    float waited_ = 0.0f;       // seconds stood short of something
    float creeping_ = 0.0f;     // seconds left creeping on after a long wait
    int lookCountdown_ = 0;
};

}  // namespace traffic
