#include "content/city/CityBuilder.h"

#include "content/city/BlockDressing.h"
#include "content/city/CityArt.h"
#include "content/city/CityMap.h"
#include "content/city/CityMeshCache.h"
#include "content/city/CityNavMesh.h"
#include "content/city/CityPalette.h"
#include "content/city/Layers.h"
#include "content/city/RoadMeshes.h"
#include "packages/roads/RoadNodePoint.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace content {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

/// Block rows built per loading step.
constexpr int kBlockRowsPerStep = 2;
/// Metres of open country around the city's outer road: more than the longest far clip of any
/// camera (the plane's, 2400 m) from anywhere over the city, so no camera ever sees the ground end;
/// the haze has swallowed it before the far plane cuts it off.
constexpr float kOuterMargin = 5000.0f;
constexpr float kGroundTile = 100.0f;  // metres, the largest side of a ground collider tile
/// Metres the sidewalk slabs' and buildings' colliders reach below the ground. A body pressed into
/// the foot of a thin slab or of a building (a bus unfolding beside a wall, a robot shoved at a
/// kerb) is pushed out the shortest way, which was down through the ground; with a deep footing
/// the shortest way is sideways or up.
constexpr float kFootingDepth = 40.0f;

/// Metres of patchwork fields round the city, and the side of one field.
constexpr float kFieldBand = 1200.0f;
constexpr float kFieldSize = 120.0f;

/// Lays the fields in a square ring from the city's edge (`inner` from the centre) outwards and
/// returns the half-width of the square they fill. The ring's cells meet the city's edge exactly.
float AddFields(eng::MeshBuilder& b, float inner) {
    const int outside = static_cast<int>(std::ceil(kFieldBand / kFieldSize));
    const int across = std::max(1, static_cast<int>(std::round(inner * 2.0f / kFieldSize)));
    const float fields = inner + static_cast<float>(outside) * kFieldSize;
    std::vector<float> edges;
    for (int i = outside; i > 0; --i) edges.push_back(-inner - static_cast<float>(i) * kFieldSize);
    for (int i = 0; i <= across; ++i) edges.push_back(-inner + inner * 2.0f * static_cast<float>(i) / static_cast<float>(across));
    for (int i = 1; i <= outside; ++i) edges.push_back(inner + static_cast<float>(i) * kFieldSize);
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        for (size_t j = 0; j + 1 < edges.size(); ++j) {
            const Vec2 lo{edges[i], edges[j]}, hi{edges[i + 1], edges[j + 1]};
            const Vec2 mid = (lo + hi) * 0.5f;
            if (std::fabs(mid.x) < inner && std::fabs(mid.y) < inner) continue;  // the city
            const uint32_t h = static_cast<uint32_t>(i * 73856093u) ^ static_cast<uint32_t>(j * 19349663u);
            const eng::Color& c = CityPalette::kFields[(h >> 3) % CityPalette::kFields.size()];
            b.Plane(hi - lo, c, eng::Pose({mid.x, 0, mid.y}));
        }
    return fields;
}

eng::MeshRenderer& StaticRenderer(GameObject& go, eng::MeshPtr mesh, std::vector<eng::MaterialPtr> materials, bool shadows = true) {
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterials(std::move(materials));
    r.isStatic = true;
    r.castShadows = shadows;
    return r;
}

GameObject& Child(const char* name, eng::Transform& parent, int layer = Layers::Default, const char* tag = "Untagged") {
    GameObject& go = GameObject::Create(name, parent);
    go.layer = layer;
    go.tag = tag;
    return go;
}

}  // namespace

std::shared_ptr<CityBuilder> CityBuilder::Create(const CityTuning& tuning) {
    return std::shared_ptr<CityBuilder>(new CityBuilder(tuning));
}

CityBuilder::CityBuilder(const CityTuning& tuning)
    : layout_(std::make_shared<const CityLayout>(CityLayout::Plan(tuning))), art_(std::make_unique<CityArt>(tuning)) {}

CityBuilder::~CityBuilder() = default;

std::vector<std::function<void()>> CityBuilder::Steps() {
    auto self = shared_from_this();
    std::vector<std::function<void()>> steps;
    steps.push_back([self] { self->BuildRoot(); });
    for (int row = 0; row < kRoadChunksPerSide; ++row) steps.push_back([self, row] { self->BuildRoads(row); });
    for (int row = 0; row < layout_->tuning.blocksPerSide; row += kBlockRowsPerStep)
        steps.push_back([self, row] { self->BuildBlocks(row, kBlockRowsPerStep); });
    steps.push_back([self] { self->BuildRoadNodes(); });
    if (bakeNavMesh) steps.push_back([self] { self->BakeNavMesh(); });
    return steps;
}

void CityBuilder::AddSteps(eng::SceneBuild& build) {
    for (auto& step : Steps()) build.Step(std::move(step));
}

GameObject& CityBuilder::BuildNow() {
    for (auto& step : Steps()) step();
    return *root_;
}

void CityBuilder::BuildRoot() {
    const CityTuning& t = layout_->tuning;
    GameObject& root = GameObject::Create("City");
    root_ = root;
    auto& map = root.AddComponent<CityMap>();
    map.layout = layout_;

    // The country around the city, level with the roads (the city's own surfaces cover the
    // inside, so nothing fights them for depth): a patchwork of fields next to the city, then a
    // ring of four plain strips out to where no camera reaches, and one slab to stand on.
    const float inner = t.extent() * 0.5f, outer = inner + kOuterMargin;
    GameObject& ground = Child("Ground", root.transform(), Layers::Ground, "Ground");
    eng::MeshPtr countryMesh = CityMeshCache::Of(t).Country([&] {
        eng::MeshBuilder country;
        country.WithoutUvs();  // the ground's material is untextured: vertex colours only
        const float fields = AddFields(country, inner);
        const float band = outer - fields;
        for (float side : {-1.0f, 1.0f}) {
            country.Plane({outer * 2.0f, band}, CityPalette::kOuterGround, eng::Pose({0, 0, side * (fields + band * 0.5f)}));
            country.Plane({band, fields * 2.0f}, CityPalette::kOuterGround, eng::Pose({side * (fields + band * 0.5f), 0, 0}));
        }
        return country.Build("CountryGround");
    });
    StaticRenderer(ground, std::move(countryMesh), {art_->ground}, false);
    // The ground to stand and drive on is a grid of flat triangles, not one box: a ray against a
    // convex box kilometres wide misses or lands decimetres off, and a car's suspension rays are
    // short, so its wheels found nothing and it sat on its belly. Triangles answer rays exactly;
    // tiles of under 100 m keep contacts with them precise too.
    const int tiles = static_cast<int>(std::ceil(outer * 2.0f / kGroundTile));
    const float tile = outer * 2.0f / static_cast<float>(tiles);
    std::vector<Vec3> corners;
    std::vector<int> triangles;
    for (int i = 0; i <= tiles; ++i)
        for (int j = 0; j <= tiles; ++j)
            corners.push_back({-outer + tile * static_cast<float>(i), 0, -outer + tile * static_cast<float>(j)});
    for (int i = 0; i < tiles; ++i)
        for (int j = 0; j < tiles; ++j) {
            const int a = i * (tiles + 1) + j, b = a + tiles + 1;
            triangles.insert(triangles.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    ground.AddComponent<eng::MeshCollider>().SetMesh(std::move(corners), std::move(triangles));

    roads_ = Child("Roads", root.transform(), Layers::Ground, "Ground");
    blocks_ = Child("Blocks", root.transform());
}

void CityBuilder::BuildRoads(int chunkRow) {
    const CityTuning& t = layout_->tuning;
    const float lo = t.RoadLine(0) - t.roadWidth(), span = (t.RoadLine(t.blocksPerSide) + t.roadWidth() - lo) / kRoadChunksPerSide;
    for (int col = 0; col < kRoadChunksPerSide; ++col) {
        const GroundRect area{{lo + span * static_cast<float>(chunkRow), lo + span * static_cast<float>(col)},
                              {lo + span * static_cast<float>(chunkRow + 1), lo + span * static_cast<float>(col + 1)}};
        GameObject& chunk = Child("RoadChunk", roads_->transform(), Layers::Ground, "Ground");
        eng::MeshPtr mesh =
            CityMeshCache::Of(t).Road(chunkRow * kRoadChunksPerSide + col, [&] { return BuildRoadMesh(*layout_, area); });
        StaticRenderer(chunk, std::move(mesh), {art_->ground}, false);
    }
}

void CityBuilder::BuildBlocks(int firstRow, int rows) {
    const CityLayout& city = *layout_;
    const CityTuning& t = city.tuning;
    auto* map = root_->GetComponent<CityMap>();
    // Buildings in block order, so each block's buildings are found from where the last ended.
    size_t nextBuilding = 0;
    while (nextBuilding < city.buildings.size() &&
           city.blocks[static_cast<size_t>(city.buildings[nextBuilding].block)].ix < firstRow)
        ++nextBuilding;
    for (size_t bi = 0; bi < city.blocks.size(); ++bi) {
        const CityBlock& block = city.blocks[bi];
        if (block.ix < firstRow || block.ix >= firstRow + rows) continue;
        GameObject& go = Child("Block", blocks_->transform(), Layers::Ground, "Ground");
        const Vec2 c = block.kerb.center(), s = block.kerb.size();
        CityMeshCache& meshes = CityMeshCache::Of(t);
        eng::MeshPtr groundMesh = meshes.BlockGround(static_cast<int>(bi), [&] {
            eng::MeshBuilder ground;
            ground.WithoutUvs();
            AppendBlockGround(ground, city, block);
            return ground.Build("BlockGround");
        });
        StaticRenderer(go, std::move(groundMesh), {art_->ground}, false);
        auto& slab = go.AddComponent<eng::BoxCollider>();
        slab.SetSize({s.x, t.sidewalkHeight + kFootingDepth, s.y});
        slab.SetCenter({c.x, (t.sidewalkHeight - kFootingDepth) * 0.5f, c.y});
        map->sidewalkSpots.push_back({block.kerb.min.x + t.sidewalkWidth * 0.5f, t.sidewalkHeight, c.y});

        const BlockProps props = meshes.Props(static_cast<int>(bi), [&] { return BuildBlockProps(city, static_cast<int>(bi)); });
        if (props.mesh) {
            GameObject& dressing = Child("Props", go.transform());
            // No shadows: the props never cast them (they shared a renderer with the lamps' glow,
            // which casts none), and thousands of small casters would cost the shadow pass dearly.
            auto& dressed = StaticRenderer(dressing, props.mesh, {art_->props}, false);
            dressed.lodMesh = props.farMesh;
            dressed.lodDistance = kPropsFarDistance;
            // The lit heads on a renderer of their own, drawn at every distance: one copy of
            // them serves the near and the far props.
            if (props.lampHeads) StaticRenderer(Child("LampHeads", dressing.transform()), props.lampHeads, {art_->glow}, false);
            // The poles are solid, so cameras and bodies meet them rather than pass through.
            // One collider each on the props object keeps the city's object count down.
            for (const Vec3& foot : props.lampFeet) {
                auto& pole = dressing.AddComponent<eng::BoxCollider>();
                pole.SetSize({0.3f, 7.0f, 0.3f});
                pole.SetCenter(foot + Vec3(0, 3.5f, 0));
            }
        }
        map->plazaSpots.insert(map->plazaSpots.end(), props.plazaSpots.begin(), props.plazaSpots.end());

        for (; nextBuilding < city.buildings.size() && city.buildings[nextBuilding].block == static_cast<int>(bi); ++nextBuilding) {
            const BuildingPlan& p = city.buildings[nextBuilding];
            GameObject& b = Child("Building", go.transform(), Layers::Building, "Building");
            b.transform().SetPosition({p.center.x, t.sidewalkHeight, p.center.y});
            StaticRenderer(b, art_->BuildingMesh(p), {art_->Facade(p.palette), art_->roof});
            auto& box = b.AddComponent<eng::BoxCollider>();
            const float foot = t.sidewalkHeight + kFootingDepth;
            box.SetSize(p.size + Vec3(0, foot, 0));
            box.SetCenter({0, (p.size.y - foot) * 0.5f, 0});
        }
    }
    for (const RampPlan& r : city.ramps) {
        const Vec2 at(r.position.x, r.position.z);
        bool inRows = false;
        for (const CityBlock& block : city.blocks)
            if (block.kerb.Contains(at)) inRows = block.ix >= firstRow && block.ix < firstRow + rows;
        if (!inRows) continue;
        GameObject& ramp = Child("StuntRamp", blocks_->transform(), Layers::Ground, "Ground");
        ramp.transform().SetPosition(r.position);
        ramp.transform().SetEulerAngles({0, r.yaw, 0});
        ramp.transform().SetLocalScale(r.size);
        StaticRenderer(ramp, art_->rampMesh, {art_->ramp});
        // The wedge's own triangles, so cars roll up its slope rather than hit a box.
        std::vector<int> indices(art_->rampMesh->indices.begin(), art_->rampMesh->indices.end());
        ramp.AddComponent<eng::MeshCollider>().SetMesh(art_->rampMesh->positions, indices);
        // Crossing the ramp's lip pays the stunt reward.
        GameObject& lip = Child("RampTrigger", ramp.transform(), Layers::Pickup, "Ramps");
        lip.transform().SetLocalPosition({0, 0.9f, 0.45f});
        auto& trigger = lip.AddComponent<eng::BoxCollider>();
        trigger.SetSize({1.0f, 0.6f, 0.2f});
        trigger.SetTrigger(true);
    }
}

void CityBuilder::BuildRoadNodes() {
    GameObject& nodes = Child("RoadNodes", root_->transform());
    const auto& net = layout_->roads;
    for (size_t i = 0; i < net.nodes.size(); ++i) {
        GameObject& go = Child("RoadNode", nodes.transform(), Layers::RoadNode);
        go.transform().SetPosition(net.nodes[i].position + Vec3(0, 1.0f, 0));
        auto& sphere = go.AddComponent<eng::SphereCollider>();
        sphere.SetRadius(1.0f);
        sphere.SetTrigger(true);
        auto& point = go.AddComponent<roads::RoadNodePoint>();
        point.network = std::shared_ptr<const roads::RoadNetwork>(layout_, &layout_->roads);
        point.index = static_cast<int>(i);
    }
}

void CityBuilder::BakeNavMesh() {
    // Read, not baked: the splash prepared the mesh, or an earlier launch saved it. Only a level
    // started without either (a test, a tool) bakes here, inside its loading step.
    const uint64_t key = CityMeshCache::Of(layout_->tuning).NavKey([&] {
        return eng::NavMeshCache::Key(CityNavSources(*layout_), NavSettings());
    });
    auto mesh = eng::NavMeshCache::Remembered(key);
    if (!mesh) mesh = eng::NavMeshCache::Obtain(CityNavSources(*layout_), NavSettings(), CityNavMeshFile());
    if (mesh) eng::NavMesh::Publish(mesh);
}

eng::NavMeshBuildSettings CityBuilder::NavSettings() {
    // Coarse voxels: the city is 1.6 km across and enemies are big; half-metre cells keep the
    // bake inside a loading step.
    eng::NavMeshBuildSettings s;
    s.agentRadius = 1.0f;
    s.agentHeight = 2.5f;
    s.agentClimb = 0.5f;
    s.cellSize = 1.0f;
    s.cellHeight = 0.2f;
    s.tileSize = 128;
    return s;
}

}  // namespace content
