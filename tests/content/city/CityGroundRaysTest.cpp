// The city's ground answers short rays exactly, as a car's suspension casts them: from a hand's
// breadth above the surface, a wheel's length down, over roads, crossings, sidewalks and the
// country outside. One kilometres-wide box answered them with misses and decimetre errors, and
// cars on every road sat on their bellies.
#include "content/city/CityBuilder.h"
#include "content/city/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using namespace eng;

class CityGroundRays : public test::EngineTest {};

TEST_F(CityGroundRays, ShortRaysFindTheSurfaceEverywhere) {
    auto builder = CityBuilder::Create();
    builder->BuildNow();
    Tick();
    const CityLayout& city = *builder->layout();
    const CityTuning& t = city.tuning;
    int misses = 0;
    float worst = 0.0f;
    const float half = t.extent() * 0.5f + 300.0f;
    for (float x = -half; x <= half; x += 37.0f)
        for (float z = -half; z <= half; z += 41.0f) {
            const float surface = city.SurfaceHeight({x, z});
            RaycastHit hit;
            if (!Physics::Raycast({x, surface + 0.3f, z}, Vector3::down, hit, 0.7f, Layers::Mask(Layers::Ground))) {
                ++misses;
                continue;
            }
            worst = std::max(worst, std::fabs(hit.point.y - surface));
        }
    EXPECT_EQ(misses, 0) << "short rays fell through the ground";
    // The blocks' slabs are boxes too, small enough to answer within a few centimetres.
    EXPECT_LT(worst, 0.03f) << "metres between the ground's answer and its surface";
}

// A bus unfolding beside a wall or a robot shoved against one starts partly inside a building's
// collider. It must come out sideways or up: pushed out downwards it went through the ground and
// fell under the city.
TEST_F(CityGroundRays, ABodyStartedInsideABuildingsFootComesOutAboveTheGround) {
    auto builder = CityBuilder::Create();
    builder->BuildNow();
    Tick();
    const CityLayout& city = *builder->layout();
    ASSERT_FALSE(city.buildings.empty());
    const BuildingPlan& building = city.buildings.front();
    const float floor = city.tuning.sidewalkHeight;  // the building stands on its block's sidewalk
    struct Case {
        const char* what;
        Vec3 size;
        float intoWall;  // metres from the wall to the body's centre
    };
    const Case cases[] = {
        {"a bus across the wall", {2.6f, 3.0f, 10.0f}, 3.0f},
        {"a crate at the wall's foot", {1.0f, 1.0f, 1.0f}, 0.8f},
    };
    for (const Case& c : cases) {
        GameObject& body = GameObject::Create("Shoved");
        body.transform().SetPosition({building.rect().min.x + c.intoWall, floor + c.size.y * 0.5f, building.center.y});
        body.AddComponent<BoxCollider>().SetSize(c.size);
        body.AddComponent<Rigidbody>().SetMass(1000.0f);
        RunFor(2.0);
        EXPECT_GT(body.transform().position().y, 0.0f) << c.what << " went under the city";
        EXPECT_LT(body.transform().position().x, building.rect().min.x) << c.what << " is still in the building";
        Destroy(body);
        Tick();
    }
}

}  // namespace
}  // namespace content
