// The highway's world: the sky and light of day or night, the road pieces that stream ahead
// (four lanes, markings, concrete barriers, lamps, and scenery that changes as pieces come round
// again), the long solid road and barriers under them, and the lane layout every part shares.
#pragma once

#include <array>

namespace eng {
class GameObject;
}
namespace highway {
class RoadStream;
}

namespace content::highway {

inline constexpr std::array<float, 4> kLanes{-5.4f, -1.8f, 1.8f, 5.4f};  ///< lane centres, metres
inline constexpr float kLaneWidth = 3.6f;
inline constexpr float kBarrierX = 8.2f;      ///< inner face of each barrier from the middle
inline constexpr float kPieceLength = 60.0f;  ///< one road piece, metres
inline constexpr int kPieceCount = 9;         ///< pieces laid at once (540 m of road)
inline constexpr float kViewDistance = 470.0f;///< the cameras' far clip; the fog closes just inside it

/// Sky, ambient light, fog and the sun (or the moon at night).
void ApplyTimeOfDay(bool night);
/// The pool of light the player's head lamps throw on the road ahead, under `car` (night only).
void AddHeadlightBeam(eng::GameObject& car);
/// The road pieces and the solid road under `stream`'s object, from z = 0 on; the pieces light
/// their lamps at night.
void BuildRoad(::highway::RoadStream& stream, bool night);

}  // namespace content::highway
