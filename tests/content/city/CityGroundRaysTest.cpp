// The city's ground answers short rays exactly, as a car's suspension casts them: from a hand's
// breadth above the surface, a wheel's length down, over roads, crossings, sidewalks and the
// country outside. One kilometres-wide box answered them with misses and decimetre errors, and
// cars on every road sat on their bellies.
#include "content/city/CityBuilder.h"
#include "content/city/Layers.h"
#include "engine/physics/Physics.h"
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

}  // namespace
}  // namespace content
