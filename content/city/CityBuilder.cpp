#include "content/city/CityBuilder.h"

#include "content/city/BlockDressing.h"
#include "content/city/CityArt.h"
#include "content/city/CityMap.h"
#include "content/city/CityNavMesh.h"
#include "content/city/CityPalette.h"
#include "content/city/Layers.h"
#include "content/city/RoadMeshes.h"
#include "content/city/RoadNodePoint.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <chrono>

namespace content {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

/// Block rows built per loading step.
constexpr int kBlockRowsPerStep = 2;
/// Metres of open country around the city's outer road.
constexpr float kOuterMargin = 2500.0f;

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

    // The country around the city: a ring of four fields level with the roads (the city's own
    // surfaces cover the inside, so nothing fights them for depth), and one slab to stand on.
    const float inner = t.extent() * 0.5f, outer = inner + kOuterMargin;
    GameObject& ground = Child("Ground", root.transform(), Layers::Ground, "Ground");
    eng::MeshBuilder country;
    const float band = outer - inner;
    for (float side : {-1.0f, 1.0f}) {
        country.Plane({outer * 2.0f, band}, CityPalette::kOuterGround, eng::Pose({0, 0, side * (inner + band * 0.5f)}));
        country.Plane({band, inner * 2.0f}, CityPalette::kOuterGround, eng::Pose({side * (inner + band * 0.5f), 0, 0}));
    }
    StaticRenderer(ground, country.Build("CountryGround"), {art_->ground}, false);
    auto& slab = ground.AddComponent<eng::BoxCollider>();
    slab.SetSize({outer * 2.0f, 2.0f, outer * 2.0f});
    slab.SetCenter({0, -1.0f, 0});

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
        StaticRenderer(chunk, BuildRoadMesh(*layout_, area), {art_->ground}, false);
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
        eng::MeshBuilder ground;
        AppendBlockGround(ground, city, block);
        StaticRenderer(go, ground.Build("BlockGround"), {art_->ground}, false);
        auto& slab = go.AddComponent<eng::BoxCollider>();
        slab.SetSize({s.x, t.sidewalkHeight, s.y});
        slab.SetCenter({c.x, t.sidewalkHeight * 0.5f, c.y});
        map->sidewalkSpots.push_back({block.kerb.min.x + t.sidewalkWidth * 0.5f, t.sidewalkHeight, c.y});

        BlockProps props = BuildBlockProps(city, static_cast<int>(bi));
        if (props.mesh) {
            GameObject& dressing = Child("Props", go.transform());
            StaticRenderer(dressing, props.mesh, {art_->props, art_->glow});
        }
        map->plazaSpots.insert(map->plazaSpots.end(), props.plazaSpots.begin(), props.plazaSpots.end());

        for (; nextBuilding < city.buildings.size() && city.buildings[nextBuilding].block == static_cast<int>(bi); ++nextBuilding) {
            const BuildingPlan& p = city.buildings[nextBuilding];
            GameObject& b = Child("Building", go.transform(), Layers::Building, "Building");
            b.transform().SetPosition({p.center.x, t.sidewalkHeight, p.center.y});
            StaticRenderer(b, art_->BuildingMesh(p), {art_->Facade(p.palette), art_->roof});
            auto& box = b.AddComponent<eng::BoxCollider>();
            box.SetSize(p.size);
            box.SetCenter({0, p.size.y * 0.5f, 0});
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
        auto& point = go.AddComponent<RoadNodePoint>();
        point.city = layout_;
        point.index = static_cast<int>(i);
    }
}

void CityBuilder::BakeNavMesh() {
    // Read, not baked: the splash prepared the mesh, or an earlier launch saved it. Only a level
    // started without either (a test, a tool) bakes here, inside its loading step.
    const auto mesh = eng::NavMeshCache::Obtain(CityNavSources(*layout_), NavSettings(), CityNavMeshFile());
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
