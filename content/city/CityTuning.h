// Every number that shapes the city: grid size, road widths, building sizes and how many of each
// kind of block there are. A level designer changes the city here and nowhere else.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace content {

struct CityTuning {
    uint32_t seed = 20240611;        ///< same seed, same city
    int blocksPerSide = 16;          ///< the grid is blocksPerSide x blocksPerSide blocks
    float blockPitch = 100.0f;       ///< metres from one road centreline to the next
    float laneWidth = 3.5f;          ///< metres per lane; two lanes each way
    int lanesEachWay = 2;
    float sidewalkWidth = 4.0f;      ///< metres, on every side of a block
    float sidewalkHeight = 0.2f;     ///< kerb height, metres
    float buildingSetback = 2.0f;    ///< metres between the sidewalk and a building lot

    // Shares of block kinds (the rest are buildings); at least one of each kind is always placed.
    float parkShare = 0.10f;
    float plazaShare = 0.10f;
    float rampShare = 0.05f;

    /// Building footprints (x, z metres) and storey heights; a building is a footprint and a
    /// storey count, so meshes repeat and draw instanced.
    std::array<eng::Vec2, 3> footprints{eng::Vec2{16, 16}, {22, 22}, {16, 22}};
    float storeyHeight = 3.0f;       ///< metres per floor (matches the facade texture)
    std::array<int, 6> storeys{4, 7, 10, 15, 22, 30};
    int lotsPerBlockSide = 3;        ///< building lots along each side of a block
    float lotJitter = 2.0f;          ///< metres a building may shift inside its lot

    float streetLightSpacing = 25.0f;///< metres between lamps along a sidewalk
    float treeSpacing = 9.0f;        ///< metres between park trees
    float nodeSpacing = 25.0f;       ///< metres between road nodes along a street

    /// The size of one road: carriageway width, both directions.
    float roadWidth() const { return laneWidth * static_cast<float>(lanesEachWay) * 2.0f; }
    /// Metres from the first road's outer edge to the last one's.
    float extent() const { return blockPitch * static_cast<float>(blocksPerSide) + roadWidth(); }
    /// Centreline of road `i` (0..blocksPerSide) along either axis; the city is centred on 0.
    float RoadLine(int i) const { return (static_cast<float>(i) - static_cast<float>(blocksPerSide) * 0.5f) * blockPitch; }
    /// Side of a block from kerb to kerb (sidewalk included).
    float blockSize() const { return blockPitch - roadWidth(); }

    /// Equal tunings plan the same city.
    bool operator==(const CityTuning&) const = default;
};

}  // namespace content
