// The game's physics and camera layers by name: one table, so a mask written anywhere reads as
// the layers it means. Layers 0..7 keep their engine meanings (2 is "Ignore Raycast").
#pragma once

#include <cstdint>

namespace game::Layers {

inline constexpr int Default = 0;        ///< everything not listed below
inline constexpr int IgnoreRaycast = 2;  ///< skipped by the default ray layers
inline constexpr int UI = 5;             ///< canvases
/// The player's bodies. The magnet and the hammer leave this layer out, so they never grab the
/// player; that is the whole reason the player sits on a layer of its own.
inline constexpr int Player = 8;
inline constexpr int RoadNode = 9;       ///< road-network node colliders (the traffic spawner's node mask)
inline constexpr int DragonNode = 10;    ///< dragon spawn points
inline constexpr int Ground = 11;        ///< the ground, roads, sidewalks and park lawns
inline constexpr int Building = 12;      ///< building shells
inline constexpr int Enemy = 13;         ///< enemy robots, droids, dragons
inline constexpr int Vehicle = 14;       ///< traffic and pedestrians
inline constexpr int Pickup = 15;        ///< coins, diamonds, portals, stations, ramps' triggers
inline constexpr int Effect = 16;        ///< transformation effects and celebrations (no collision)
inline constexpr int Minimap = 30;       ///< the minimap's plan and markers: drawn by the minimap alone

/// Bit mask of one layer.
constexpr uint32_t Mask(int layer) { return 1u << layer; }
/// Where traffic searches for road nodes.
inline constexpr uint32_t kRoadNodeMask = Mask(RoadNode);
/// Where dragons are spawned from.
inline constexpr uint32_t kDragonMask = Mask(DragonNode);
/// What stands on the ground: rays that look for a place to stand.
inline constexpr uint32_t kStandOnMask = Mask(Default) | Mask(Ground) | Mask(Building);

}  // namespace game::Layers
