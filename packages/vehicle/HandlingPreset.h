// The six ready-made handlings a car can switch between at run time: how heavy it is, how hard
// it pulls and stops, how well it grips and how far it steers.
#pragma once

namespace vehicle {

struct HandlingPreset {
    const char* name;
    float mass;             ///< kg
    float engineTorque;     ///< N·m at the driven wheels in first gear, all wheels together
    float brakeTorque;      ///< N·m per wheel at full brake
    float maxSpeed;         ///< km/h where the engine stops pulling
    float grip;             ///< tyre friction multiplier (1 = road tyre on asphalt)
    float lowSpeedSteer;    ///< steering lock at rest, degrees
    float highSpeedSteer;   ///< steering lock at maxSpeed, degrees
    float torqueAtShift;    ///< share of peak torque at the bottom of each gear, 0..1 (the torque curve)
    float downforce;        ///< N per (m/s)² pressing the car down
};

inline constexpr int kHandlingPresetCount = 6;

/// Preset `index` (0..5). Out of range is a programmer error; release builds get preset 0.
const HandlingPreset& GetHandlingPreset(int index);

/// The torque curve: share of peak torque `t` (0..1) of the way through a gear's speed band,
/// starting from `torqueAtShift` at the bottom of the band.
float TorqueShare(float torqueAtShift, float t);

}  // namespace vehicle
