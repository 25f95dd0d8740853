#include "content/city/BlockDressing.h"

#include "content/city/CityPalette.h"

#include <random>

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr int kPoleSegments = 6;

/// The near props and their far copy, built side by side.
struct PropBuilders {
    eng::MeshBuilder props, glow;        // near
    eng::MeshBuilder farProps, farGlow;  // far
};

void StreetLight(PropBuilders& b, const Vec3& foot, float facingYaw) {
    b.props.Cylinder(0.12f, 7.0f, CityPalette::kPole, eng::Pose(foot + Vec3(0, 3.5f, 0)), kPoleSegments);
    const Vec3 arm = eng::Pose({0, 0, 0}, {0, facingYaw, 0}) * eng::Vec4(0, 0, 1.0f, 0);
    b.props.Box({0.15f, 0.15f, 2.0f}, CityPalette::kPole, eng::Pose(foot + Vec3(0, 7.0f, 0) + arm, {0, facingYaw, 0}));
    const eng::Mat4 head = eng::Pose(foot + Vec3(0, 6.85f, 0) + arm * 1.8f, {0, facingYaw, 0});
    b.glow.Box({0.5f, 0.2f, 0.8f}, Color::White(), head);
    b.farGlow.Box({0.5f, 0.2f, 0.8f}, Color::White(), head);  // the lit heads still dot the streets at night
}

void Tree(PropBuilders& b, const Vec3& foot, float scale) {
    b.props.Cylinder(0.25f * scale, 3.0f * scale, CityPalette::kTrunk, eng::Pose(foot + Vec3(0, 1.5f * scale, 0)), kPoleSegments);
    const eng::Mat4 crown = eng::Pose(foot + Vec3(0, 4.2f * scale, 0), {0, 0, 0}, {1, 0.85f, 1});
    b.props.Sphere(2.0f * scale, CityPalette::kLeaves, crown, 8, 5);
    b.farProps.Sphere(2.0f * scale, CityPalette::kLeaves, crown, 4, 3);
}

void Bench(eng::MeshBuilder& props, const Vec3& foot, float yaw) {  // too small to keep far off
    props.Box({2.0f, 0.12f, 0.6f}, CityPalette::kBench, eng::Pose(foot + Vec3(0, 0.5f, 0), {0, yaw, 0}));
    const Vec3 back = eng::Pose({0, 0, 0}, {0, yaw, 0}) * eng::Vec4(0, 0.85f, 0.28f, 0);
    props.Box({2.0f, 0.5f, 0.1f}, CityPalette::kBench, eng::Pose(foot + back, {0, yaw, 0}));
}

/// Lamps along the four sides of the sidewalk, heads leaning over the road.
void Lamps(PropBuilders& builders, const CityLayout& city, const CityBlock& b, std::vector<Vec3>& feet) {
    const CityTuning& t = city.tuning;
    const float y = t.sidewalkHeight, inset = 0.8f;
    const Vec2 lo = b.kerb.min + Vec2(inset), hi = b.kerb.max - Vec2(inset);
    auto light = [&](const Vec3& foot, float yaw) {
        StreetLight(builders, foot, yaw);
        feet.push_back(foot);
    };
    for (float x = lo.x + t.streetLightSpacing * 0.5f; x < hi.x; x += t.streetLightSpacing) {
        light({x, y, lo.y}, 180.0f);
        light({x, y, hi.y}, 0.0f);
    }
    for (float z = lo.y + t.streetLightSpacing * 0.5f; z < hi.y; z += t.streetLightSpacing) {
        light({lo.x, y, z}, 270.0f);
        light({hi.x, y, z}, 90.0f);
    }
}

}  // namespace

GroundRect ParkPond(const CityBlock& park) {
    const Vec2 c = park.inner.center();
    return {{park.inner.min.x + 5.0f, c.y + 7.0f}, {c.x - 7.0f, park.inner.max.y - 5.0f}};
}

void AppendBlockGround(eng::MeshBuilder& b, const CityLayout& city, const CityBlock& block) {
    const CityTuning& t = city.tuning;
    const Vec2 c = block.kerb.center(), s = block.kerb.size();
    b.Box({s.x, t.sidewalkHeight, s.y}, CityPalette::kSidewalk, eng::Pose({c.x, t.sidewalkHeight * 0.5f, c.y}));
    const Color surface = block.kind == BlockKind::Park    ? CityPalette::kLawn
                          : block.kind == BlockKind::Plaza ? CityPalette::kPlaza
                                                           : CityPalette::kPaving;
    const Vec2 is = block.inner.size();
    b.Plane(is, surface, eng::Pose({c.x, t.sidewalkHeight + 0.01f, c.y}));
    if (block.kind == BlockKind::Park)
        for (int axis = 0; axis < 2; ++axis)  // two crossing footpaths
            b.Plane(axis == 0 ? Vec2(is.x, 3.0f) : Vec2(3.0f, is.y), CityPalette::kPaving, eng::Pose({c.x, t.sidewalkHeight + 0.02f, c.y}));
}

BlockProps BuildBlockProps(const CityLayout& city, int blockIndex) {
    const CityTuning& t = city.tuning;
    const CityBlock& block = city.blocks[static_cast<size_t>(blockIndex)];
    std::mt19937 rng(t.seed * 2654435761u + static_cast<uint32_t>(blockIndex) * 40503u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    PropBuilders b;
    eng::MeshBuilder& props = b.props;
    BlockProps out;
    Lamps(b, city, block, out.lampFeet);
    const float y = t.sidewalkHeight;
    const Vec2 c = block.inner.center();
    switch (block.kind) {
        case BlockKind::Buildings:
            Tree(b, {c.x, y, c.y}, 1.2f);  // the courtyard tree
            break;
        case BlockKind::Park: {
            const GroundRect pond = ParkPond(block);
            const GroundRect shore{pond.min - Vec2(3.5f), pond.max + Vec2(3.5f)};  // a crown's reach and its jitter
            for (float x = block.inner.min.x + 4; x < block.inner.max.x - 3; x += t.treeSpacing)
                for (float z = block.inner.min.y + 4; z < block.inner.max.y - 3; z += t.treeSpacing) {
                    if (std::fabs(x - c.x) < 4 || std::fabs(z - c.y) < 4) continue;  // keep the paths clear
                    if (unit(rng) < 0.35f) continue;
                    if (shore.Contains({x, z})) continue;
                    Tree(b, {x + (unit(rng) - 0.5f) * 3, y, z + (unit(rng) - 0.5f) * 3}, 0.8f + unit(rng) * 0.5f);
                }
            for (float side : {-1.0f, 1.0f}) {
                Bench(props, {c.x + side * 8, y, c.y + 3.0f}, 0);
                Bench(props, {c.x + 3.0f, y, c.y + side * 8}, 90);
            }
            break;
        }
        case BlockKind::Plaza: {
            // Planters and trees around the rim; the middle stays open for fights.
            const Vec2 lo = block.inner.min + Vec2(3), hi = block.inner.max - Vec2(3);
            for (float s = 0.0f; s <= 1.0f; s += 0.25f) {
                for (const Vec2& p : {Vec2(glm::mix(lo.x, hi.x, s), lo.y), Vec2(glm::mix(lo.x, hi.x, s), hi.y),
                                      Vec2(lo.x, glm::mix(lo.y, hi.y, s)), Vec2(hi.x, glm::mix(lo.y, hi.y, s))}) {
                    props.Box({2.5f, 0.8f, 2.5f}, CityPalette::kKerb, eng::Pose({p.x, y + 0.4f, p.y}));
                    b.farProps.Box({2.5f, 0.8f, 2.5f}, CityPalette::kKerb, eng::Pose({p.x, y + 0.4f, p.y}));
                    Tree(b, {p.x, y + 0.8f, p.y}, 0.6f);
                }
            }
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * eng::Mathf::PI * 0.25f;
                out.plazaSpots.push_back({c.x + std::cos(a) * 18.0f, y, c.y + std::sin(a) * 18.0f});
            }
            out.plazaSpots.push_back({c.x, y, c.y});
            break;
        }
        case BlockKind::Ramps:
            for (float side : {-1.0f, 1.0f}) Tree(b, {c.x + side * 25.0f, y, c.y + side * 25.0f}, 1.0f);
            break;
    }
    if (props.vertexCount() == 0 && b.glow.vertexCount() == 0) return out;
    auto join = [](eng::MeshBuilder& solid, eng::MeshBuilder& glow, const std::string& name) {
        auto glowMesh = glow.Build(name + "Glow");
        solid.NewSubMesh();
        solid.Append(*glowMesh);
        return solid.Build(name);
    };
    out.mesh = join(props, b.glow, "BlockProps" + std::to_string(blockIndex));
    out.farMesh = join(b.farProps, b.farGlow, "BlockPropsFar" + std::to_string(blockIndex));
    return out;
}

}  // namespace content
