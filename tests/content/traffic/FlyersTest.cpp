// The birds over the city: each goes the way it heads at the flyer's 0.4 m a frame and starts
// its crossing again once it has flown it, so a flock keeps crossing the sky for the whole level.
#include "content/traffic/Flyers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/enemies/fly.h"
#include "support/EngineFixture.h"

namespace {

using Flyers = eng::test::EngineTest;

TEST_F(Flyers, ABirdFliesItsHeadingAndStartsItsCrossingAgainAtTheEnd) {
    const eng::Vec3 start{10, 50, -20};
    for (const eng::Vec3 heading : {eng::Vec3{1, 0, 0}, eng::Vec3{0, 0, -1}, eng::Vec3{0.6f, 0, 0.8f}}) {
        eng::GameObject& bird = content::MakeFlyer(start, heading, 20.0f);
        Tick();  // Start
        const eng::Vec3 from = bird.transform().position();
        Tick(10);
        const eng::Vec3 moved = bird.transform().position() - from;
        EXPECT_NEAR(glm::length(moved), 10 * game::fly::kStepPerFrame, 1e-3f);
        EXPECT_GT(glm::dot(eng::Normalized(moved), heading), 0.999f) << "it flies the way it heads";
        Tick(40);  // 20 m at 0.4 m a frame is 50 frames: back at the start, then on again
        EXPECT_LT(eng::Distance(bird.transform().position(), start), 20.0f * 0.5f);
        eng::DestroyImmediate(bird);
    }
}

TEST_F(Flyers, TheFlocksCrossOverTheLandingPointHighAboveTheStreets) {
    const eng::Vec3 landing{100, 0, 300};
    content::PlaceSkyFlyers(landing);
    Tick();
    int birds = 0;
    for (game::fly* f : eng::FindObjectsOfType<game::fly>()) {
        ++birds;
        const eng::Vec3 at = f->transform().position();
        EXPECT_GT(at.y, 10.0f) << "over the streets";
        EXPECT_LT(glm::length(eng::Vec2(at.x - landing.x, at.z - landing.z)), 400.0f) << "on a crossing over the landing";
    }
    EXPECT_GE(birds, 10);
}

}  // namespace
