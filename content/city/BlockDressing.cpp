#include "content/city/BlockDressing.h"

#include "content/city/CityPalette.h"

#include <random>

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr int kPoleSegments = 6;

/// The parts props are made of, each built once per run of the game and copied in by pose: a
/// city has thousands of lamps and trees, and copying a finished part costs a fraction of
/// building it again. Each stands where its prop's foot is the origin.
struct PropParts {
    eng::MeshPtr pole, arm, head;        // street light: pole, arm (turned with the light), lit head
    eng::MeshPtr trunk, crown, farCrown; // tree of scale 1
};

const PropParts& Parts() {
    static const PropParts parts = [] {
        PropParts p;
        using eng::MeshBuilder;
        p.pole = MeshBuilder().Cylinder(0.12f, 7.0f, CityPalette::kPole, eng::Pose({0, 3.5f, 0}), kPoleSegments).Build("LampPole");
        p.arm = MeshBuilder().Box({0.15f, 0.15f, 2.0f}, CityPalette::kPole, eng::Pose({0, 7.0f, 1.0f})).Build("LampArm");
        p.head = MeshBuilder().Box({0.5f, 0.2f, 0.8f}, Color::White(), eng::Pose({0, 6.85f, 1.8f})).Build("LampHead");
        p.trunk = MeshBuilder().Cylinder(0.25f, 3.0f, CityPalette::kTrunk, eng::Pose({0, 1.5f, 0}), kPoleSegments).Build("TreeTrunk");
        const eng::Mat4 crown = eng::Pose({0, 4.2f, 0}, {0, 0, 0}, {1, 0.85f, 1});
        p.crown = MeshBuilder().Sphere(2.0f, CityPalette::kLeaves, crown, 8, 5).Build("TreeCrown");
        p.farCrown = MeshBuilder().Sphere(2.0f, CityPalette::kLeaves, crown, 4, 3).Build("TreeCrownFar");
        return p;
    }();
    return parts;
}

/// One prop of a block, planned before any geometry is made so the meshes are sized once.
struct Prop {
    enum class Kind { Light, Tree, Bench, Planter } kind;
    Vec3 foot;
    float yaw = 0;    ///< degrees (lights, benches)
    float scale = 1;  ///< trees
};

/// The near props, their far copy and the lamp heads, built side by side. Their materials are
/// untextured (vertex colours), so they keep no texture coordinates.
struct PropBuilders {
    PropBuilders() {
        for (eng::MeshBuilder* b : {&props, &farProps, &glow}) b->WithoutUvs();
    }
    eng::MeshBuilder props, farProps, glow;
};

void StreetLight(PropBuilders& b, const Vec3& foot, float facingYaw) {
    const PropParts& parts = Parts();
    b.props.Append(*parts.pole, Color::White(), eng::Pose(foot));
    const eng::Mat4 turned = eng::Pose(foot, {0, facingYaw, 0});
    b.props.Append(*parts.arm, Color::White(), turned);
    b.glow.Append(*parts.head, Color::White(), turned);  // seen from afar too: they dot the streets at night
}

void Tree(PropBuilders& b, const Vec3& foot, float scale) {
    const PropParts& parts = Parts();
    const eng::Mat4 pose = eng::Pose(foot, {0, 0, 0}, Vec3(scale));
    b.props.Append(*parts.trunk, Color::White(), pose);
    b.props.Append(*parts.crown, Color::White(), pose);
    b.farProps.Append(*parts.farCrown, Color::White(), pose);
}

void Bench(eng::MeshBuilder& props, const Vec3& foot, float yaw) {  // too small to keep far off
    props.Box({2.0f, 0.12f, 0.6f}, CityPalette::kBench, eng::Pose(foot + Vec3(0, 0.5f, 0), {0, yaw, 0}));
    const Vec3 back = eng::Pose({0, 0, 0}, {0, yaw, 0}) * eng::Vec4(0, 0.85f, 0.28f, 0);
    props.Box({2.0f, 0.5f, 0.1f}, CityPalette::kBench, eng::Pose(foot + back, {0, yaw, 0}));
}

void Planter(PropBuilders& b, const Vec3& foot) {
    const eng::Mat4 pose = eng::Pose(foot + Vec3(0, 0.4f, 0));
    b.props.Box({2.5f, 0.8f, 2.5f}, CityPalette::kKerb, pose);
    b.farProps.Box({2.5f, 0.8f, 2.5f}, CityPalette::kKerb, pose);
}

/// Lamps along the four sides of the sidewalk, heads leaning over the road.
void Lamps(std::vector<Prop>& props, const CityLayout& city, const CityBlock& b) {
    const CityTuning& t = city.tuning;
    const float y = t.sidewalkHeight, inset = 0.8f;
    const Vec2 lo = b.kerb.min + Vec2(inset), hi = b.kerb.max - Vec2(inset);
    auto light = [&](const Vec3& foot, float yaw) { props.push_back({Prop::Kind::Light, foot, yaw}); };
    for (float x = lo.x + t.streetLightSpacing * 0.5f; x < hi.x; x += t.streetLightSpacing) {
        light({x, y, lo.y}, 180.0f);
        light({x, y, hi.y}, 0.0f);
    }
    for (float z = lo.y + t.streetLightSpacing * 0.5f; z < hi.y; z += t.streetLightSpacing) {
        light({lo.x, y, z}, 270.0f);
        light({hi.x, y, z}, 90.0f);
    }
}

/// Every prop of a block in the order it is built, from the city's seed and the block's index;
/// fills the plaza's open spots.
std::vector<Prop> PlanProps(const CityLayout& city, int blockIndex, std::vector<Vec3>& plazaSpots) {
    const CityTuning& t = city.tuning;
    const CityBlock& block = city.blocks[static_cast<size_t>(blockIndex)];
    std::mt19937 rng(t.seed * 2654435761u + static_cast<uint32_t>(blockIndex) * 40503u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Prop> props;
    Lamps(props, city, block);
    auto tree = [&](const Vec3& foot, float scale) { props.push_back({Prop::Kind::Tree, foot, 0, scale}); };
    const float y = t.sidewalkHeight;
    const Vec2 c = block.inner.center();
    switch (block.kind) {
        case BlockKind::Buildings:
            tree({c.x, y, c.y}, 1.2f);  // the courtyard tree
            break;
        case BlockKind::Park: {
            const GroundRect pond = ParkPond(block);
            const GroundRect shore{pond.min - Vec2(3.5f), pond.max + Vec2(3.5f)};  // a crown's reach and its jitter
            for (float x = block.inner.min.x + 4; x < block.inner.max.x - 3; x += t.treeSpacing)
                for (float z = block.inner.min.y + 4; z < block.inner.max.y - 3; z += t.treeSpacing) {
                    if (std::fabs(x - c.x) < 4 || std::fabs(z - c.y) < 4) continue;  // keep the paths clear
                    if (unit(rng) < 0.35f) continue;
                    if (shore.Contains({x, z})) continue;
                    // The scale is drawn before the jitter: the order the city was first laid out in.
                    const float scale = 0.8f + unit(rng) * 0.5f;
                    const float dx = (unit(rng) - 0.5f) * 3;
                    const float dz = (unit(rng) - 0.5f) * 3;
                    tree({x + dx, y, z + dz}, scale);
                }
            for (float side : {-1.0f, 1.0f}) {
                props.push_back({Prop::Kind::Bench, {c.x + side * 8, y, c.y + 3.0f}, 0});
                props.push_back({Prop::Kind::Bench, {c.x + 3.0f, y, c.y + side * 8}, 90});
            }
            break;
        }
        case BlockKind::Plaza: {
            // Planters and trees around the rim; the middle stays open for fights.
            const Vec2 lo = block.inner.min + Vec2(3), hi = block.inner.max - Vec2(3);
            for (float s = 0.0f; s <= 1.0f; s += 0.25f) {
                for (const Vec2& p : {Vec2(glm::mix(lo.x, hi.x, s), lo.y), Vec2(glm::mix(lo.x, hi.x, s), hi.y),
                                      Vec2(lo.x, glm::mix(lo.y, hi.y, s)), Vec2(hi.x, glm::mix(lo.y, hi.y, s))}) {
                    props.push_back({Prop::Kind::Planter, {p.x, y, p.y}, 0});
                    tree({p.x, y + 0.8f, p.y}, 0.6f);
                }
            }
            for (int k = 0; k < 8; ++k) {
                const float a = static_cast<float>(k) * eng::Mathf::PI * 0.25f;
                plazaSpots.push_back({c.x + std::cos(a) * 18.0f, y, c.y + std::sin(a) * 18.0f});
            }
            plazaSpots.push_back({c.x, y, c.y});
            break;
        }
        case BlockKind::Ramps:
            for (float side : {-1.0f, 1.0f}) tree({c.x + side * 25.0f, y, c.y + side * 25.0f}, 1.0f);
            break;
    }
    return props;
}

/// Sizes the builders for `props`, so their arrays are allocated once (a city's props are tens
/// of megabytes, and growing by doubling copied them over and over).
void Reserve(PropBuilders& b, const std::vector<Prop>& props) {
    const PropParts& parts = Parts();
    struct Count {
        int vertices = 0, indices = 0;
        void Add(const eng::Mesh& m, int times = 1) {
            vertices += m.vertexCount() * times;
            indices += static_cast<int>(m.indices.size()) * times;
        }
    } near, far, glow;
    static const eng::MeshPtr box = eng::MeshBuilder().Box({1, 1, 1}).Build("Box");
    for (const Prop& p : props) switch (p.kind) {
            case Prop::Kind::Light:
                near.Add(*parts.pole);
                near.Add(*parts.arm);
                glow.Add(*parts.head);
                break;
            case Prop::Kind::Tree:
                near.Add(*parts.trunk);
                near.Add(*parts.crown);
                far.Add(*parts.farCrown);
                break;
            case Prop::Kind::Bench: near.Add(*box, 2); break;
            case Prop::Kind::Planter:
                near.Add(*box);
                far.Add(*box);
                break;
        }
    b.props.Reserve(near.vertices, near.indices);
    b.farProps.Reserve(far.vertices, far.indices);
    b.glow.Reserve(glow.vertices, glow.indices);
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
    // Raised 1 cm over the sidewalk, and the footpaths 2 cm, so that coplanar faces don't flicker.
    // The kerb's centre is used here too, so the inner area must share it.
    b.Plane(is, surface, eng::Pose({c.x, t.sidewalkHeight + 0.01f, c.y}));
    if (block.kind == BlockKind::Park)
        for (int axis = 0; axis < 2; ++axis)  // two crossing footpaths
            b.Plane(axis == 0 ? Vec2(is.x, 3.0f) : Vec2(3.0f, is.y), CityPalette::kPaving, eng::Pose({c.x, t.sidewalkHeight + 0.02f, c.y}));
}

BlockProps BuildBlockProps(const CityLayout& city, int blockIndex) {
    BlockProps out;
    const std::vector<Prop> plan = PlanProps(city, blockIndex, out.plazaSpots);
    if (plan.empty()) return out;
    PropBuilders b;
    Reserve(b, plan);
    for (const Prop& p : plan) switch (p.kind) {
            case Prop::Kind::Light:
                StreetLight(b, p.foot, p.yaw);
                out.lampFeet.push_back(p.foot);
                break;
            case Prop::Kind::Tree: Tree(b, p.foot, p.scale); break;
            case Prop::Kind::Bench: Bench(b.props, p.foot, p.yaw); break;
            case Prop::Kind::Planter: Planter(b, p.foot); break;
        }
    const std::string name = "BlockProps" + std::to_string(blockIndex);
    out.mesh = b.props.Build(name);
    out.farMesh = b.farProps.Build(name + "Far");
    if (b.glow.vertexCount() > 0) out.lampHeads = b.glow.Build(name + "Lamps");
    return out;
}

}  // namespace content
