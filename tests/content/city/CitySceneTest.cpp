// The built city in a headless engine: tagged buildings clear of the roads, ground to stand on,
// solid street lights, road nodes that traffic can find, and a navigation mesh over plazas and
// sidewalks.
#include "content/city/BlockDressing.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityMap.h"
#include "content/city/Layers.h"
#include "packages/roads/RoadNodePoint.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using namespace eng;

class CityScene : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        builder = CityBuilder::Create();
        builder->BuildNow();
        Tick();
    }
    std::shared_ptr<CityBuilder> builder;
};

TEST_F(CityScene, BuildingsAreTaggedSolidAndClearOfTheRoads) {
    const CityLayout& city = *builder->layout();
    const auto buildings = GameObject::FindGameObjectsWithTag("Building");
    ASSERT_EQ(buildings.size(), city.buildings.size());
    for (GameObject* b : buildings) {
        auto* box = b->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << b->path();
        EXPECT_EQ(b->layer, Layers::Building);
        const Bounds w = box->bounds();
        ASSERT_GT(w.size().y, 5.0f) << "the collider is not in the world or has no height";
        const GroundRect foot{{w.min().x, w.min().z}, {w.max().x, w.max().z}};
        for (const GroundRect& road : city.roadRects) ASSERT_FALSE(foot.Overlaps(road)) << b->path();
    }
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(CityScene, AnythingDroppedOnTheCityLandsOnGroundOrABuilding) {
    // Rays straight down over a road, a sidewalk and a rooftop.
    const CityLayout& city = *builder->layout();
    const BuildingPlan& tower = city.buildings.front();
    const CityBlock& block = city.blocks.front();
    const struct {
        Vec2 at;
        const char* tag;
        float height;
    } cases[] = {{{city.tuning.RoadLine(3), city.tuning.RoadLine(5) + 30.0f}, "Ground", 0.0f},
                 {{block.kerb.min.x + 1.0f, block.kerb.center().y}, "Ground", city.tuning.sidewalkHeight},
                 {tower.center, "Building", city.tuning.sidewalkHeight + tower.size.y}};
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.at.x, 500.0f, c.at.y}, Vector3::down, hit, 1000.0f, Layers::kStandOnMask)) << c.tag;
        EXPECT_EQ(hit.collider->gameObject().tag, c.tag);
        EXPECT_NEAR(hit.point.y, c.height, 0.05f) << c.tag;
    }
}

TEST_F(CityScene, StreetLightsAreSolidWhereTheyAreDrawn) {
    const CityLayout& city = *builder->layout();
    int poles = 0;
    for (int i : {0, 7, static_cast<int>(city.blocks.size()) - 1}) {
        const BlockProps props = BuildBlockProps(city, i);
        ASSERT_FALSE(props.lampFeet.empty()) << "block " << i;
        for (const Vec3& foot : props.lampFeet) {
            // The drawn pole: vertices of the props mesh within its radius of the foot, 7 m tall.
            float top = 0.0f;
            for (const Vec3& v : props.mesh->positions)
                if (glm::length(Vec2(v.x - foot.x, v.z - foot.z)) < 0.2f) top = std::max(top, v.y - foot.y);
            EXPECT_GT(top, 6.5f) << "no pole drawn at the recorded foot";
            // And a ray at chest height meets it from either side.
            for (const Vec3 side : {Vec3(3, 0, 0), Vec3(0, 0, -3)}) {
                RaycastHit hit;
                ASSERT_TRUE(Physics::Raycast(foot + side + Vec3(0, 2, 0), -side, hit, 3.0f));
                EXPECT_EQ(hit.collider->gameObject().name, "Props");
                EXPECT_NEAR(hit.distance, 2.85f, 0.05f);
            }
            ++poles;
        }
    }
    EXPECT_GT(poles, 10);
}

TEST_F(CityScene, TrafficFindsRoadNodesOnTheirLayer) {
    const Vec3 centre = builder->layout()->roads.nodes[40].position;
    const auto found = Physics::OverlapSphere(centre, 100.0f, Layers::kRoadNodeMask, QueryTriggerInteraction::Collide);
    ASSERT_GE(found.size(), 10u);
    for (Collider* c : found) {
        auto* node = c->GetComponent<roads::RoadNodePoint>();
        ASSERT_NE(node, nullptr) << c->gameObject().path();
        EXPECT_STREQ(node->mode(), "TwoWay");
        EXPECT_GT(node->laneWidth(), 0.0f);
        EXPECT_GE(node->node().neighbours.size(), 2u);
    }
}

TEST_F(CityScene, NavMeshCoversPlazasAndSidewalksAndLinksThem) {
    ASSERT_NE(NavMesh::active(), nullptr);
    const CityMap* map = CityMap::Find();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->plazaSpots.empty());
    ASSERT_FALSE(map->sidewalkSpots.empty());
    for (const auto* spots : {&map->plazaSpots, &map->sidewalkSpots})
        for (const Vec3& p : *spots) {
            NavMeshHit hit;
            ASSERT_TRUE(NavMesh::SamplePosition(p, 1.5f, hit)) << p.x << ", " << p.z;
            EXPECT_LT(hit.distance, 1.5f);
        }
    // From the first plaza to the last, on foot.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(map->plazaSpots.front(), map->plazaSpots.back(), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Never through a building: a point inside one is off the mesh.
    const BuildingPlan& b = builder->layout()->buildings.front();
    NavMeshHit inside;
    EXPECT_FALSE(NavMesh::SamplePosition({b.center.x, 0.2f, b.center.y}, 0.5f, inside));
}

TEST_F(CityScene, ACityBuiltAgainIsTheSameCityOnTheSameMeshes) {
    // What a second load of the level does: the old city still stands while the new one is built.
    auto renderers = [](GameObject& root) {
        std::vector<const MeshRenderer*> out;
        for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) out.push_back(r);
        return out;
    };
    GameObject* first = builder->root();
    ASSERT_NE(first, nullptr);
    auto again = CityBuilder::Create();
    again->bakeNavMesh = false;
    GameObject& second = again->BuildNow();
    const auto before = renderers(*first), after = renderers(second);
    ASSERT_EQ(before.size(), after.size());
    int merged = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(before[i]->gameObject().path(), after[i]->gameObject().path());
        EXPECT_EQ(before[i]->transform().position(), after[i]->transform().position()) << after[i]->gameObject().path();
        // One copy of the merged geometry between them (the country, roads, blocks and their
        // props, near and far); buildings and ramps share small meshes by shape anyway.
        const std::string& name = after[i]->gameObject().name;
        if (name != "Ground" && name != "RoadChunk" && name != "Block" && name != "Props" && name != "LampHeads") continue;
        ++merged;
        EXPECT_EQ(before[i]->mesh, after[i]->mesh) << after[i]->gameObject().path();
        EXPECT_EQ(before[i]->lodMesh, after[i]->lodMesh) << after[i]->gameObject().path();
    }
    EXPECT_GT(merged, 500);
    // A city of another tuning is another city, built afresh (a small one, to be quick).
    CityTuning other;
    other.seed += 1;
    other.blocksPerSide = 4;
    auto elsewhere = CityBuilder::Create(other);
    elsewhere->bakeNavMesh = false;
    const auto changed = renderers(elsewhere->BuildNow());
    int shared = 0;
    for (const MeshRenderer* r : changed)
        for (const MeshRenderer* b : before)
            if (r->mesh == b->mesh && r->gameObject().name == "Props") ++shared;
    EXPECT_EQ(shared, 0) << "a city of another tuning drew the props of the first";
    EXPECT_FALSE(HasErrorLog());
}

}  // namespace
}  // namespace content
