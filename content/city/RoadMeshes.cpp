#include "content/city/RoadMeshes.h"

#include "content/city/CityPalette.h"
#include "engine/render/MeshBuilder.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr float kRoadY = 0.0f;
constexpr float kMarkY = 0.02f;  // above the asphalt, below the kerb
constexpr float kMarkWidth = 0.15f;
constexpr float kDash = 3.0f, kGap = 6.0f;
constexpr float kCrossingDepth = 3.0f;
constexpr float kStripe = 0.6f;

/// A flat quad lying on the road, centred at (x, z), `along` metres on `axis` (0: x, 1: z).
void Strip(eng::MeshBuilder& b, const Vec2& c, float along, float across, int axis, const Color& color, float y) {
    const Vec2 size = axis == 0 ? Vec2(along, across) : Vec2(across, along);
    b.Plane(size, color, eng::Pose({c.x, y, c.y}));
}

/// One road segment between two crossings: asphalt, markings and its two zebra crossings.
/// `axis` is the direction it runs; `line` its centreline; from/to its crossing-free span.
void Segment(eng::MeshBuilder& b, const CityTuning& t, int axis, float line, float from, float to) {
    auto at = [&](float s, float offset) { return axis == 0 ? Vec2(s, line + offset) : Vec2(line + offset, s); };
    const float len = to - from, mid = (from + to) * 0.5f;
    Strip(b, at(mid, 0), len, t.roadWidth(), axis, CityPalette::kAsphalt, kRoadY);
    // Double centre line and dashed lane lines between the crossings.
    const float markFrom = from + kCrossingDepth + 1.0f, markTo = to - kCrossingDepth - 1.0f;
    for (float side : {-1.0f, 1.0f}) {
        Strip(b, at((markFrom + markTo) * 0.5f, side * 0.15f), markTo - markFrom, kMarkWidth, axis, CityPalette::kCentreMark, kMarkY);
        for (int lane = 1; lane < t.lanesEachWay; ++lane) {
            const float offset = side * t.laneWidth * static_cast<float>(lane);
            for (float s = markFrom; s + kDash <= markTo; s += kDash + kGap)
                Strip(b, at(s + kDash * 0.5f, offset), kDash, kMarkWidth, axis, CityPalette::kLaneMark, kMarkY);
        }
        // Stop line across the incoming lanes at each end.
        const float stopAt = side < 0 ? from + kCrossingDepth + 0.5f : to - kCrossingDepth - 0.5f;
        const float halfRoad = t.roadWidth() * 0.5f;
        Strip(b, at(stopAt, side < 0 ? halfRoad * 0.5f : -halfRoad * 0.5f), 0.4f, halfRoad, axis, CityPalette::kLaneMark, kMarkY);
    }
    // Zebra crossings: stripes along the road, repeated across it.
    for (float end : {from + kCrossingDepth * 0.5f, to - kCrossingDepth * 0.5f})
        for (float x = -t.roadWidth() * 0.5f + kStripe; x < t.roadWidth() * 0.5f - kStripe * 0.5f; x += kStripe * 2.0f)
            Strip(b, at(end, x + kStripe * 0.5f), kCrossingDepth, kStripe, axis, CityPalette::kLaneMark, kMarkY);
}

}  // namespace

eng::MeshPtr BuildRoadMesh(const CityLayout& city, const GroundRect& area) {
    const CityTuning& t = city.tuning;
    const int n = t.blocksPerSide;
    const float half = t.roadWidth() * 0.5f;
    eng::MeshBuilder b;
    b.WithoutUvs();  // drawn with the untextured ground material: vertex colours only
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const Vec2 cross(t.RoadLine(i), t.RoadLine(j));
            if (area.Contains(cross)) Strip(b, cross, t.roadWidth(), t.roadWidth(), 0, CityPalette::kCrossing, kRoadY);
            // The segments leaving this crossing towards +x and +z.
            if (i < n && area.Contains({(t.RoadLine(i) + t.RoadLine(i + 1)) * 0.5f, cross.y}))
                Segment(b, t, 0, cross.y, t.RoadLine(i) + half, t.RoadLine(i + 1) - half);
            if (j < n && area.Contains({cross.x, (t.RoadLine(j) + t.RoadLine(j + 1)) * 0.5f}))
                Segment(b, t, 1, cross.x, t.RoadLine(j) + half, t.RoadLine(j + 1) - half);
        }
    return b.Build("Roads");
}

}  // namespace content
