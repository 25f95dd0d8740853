// The player's robot can be told from the enemy robots at a glance in every character's scheme:
// it wears a ring round its feet, outside its own footprint, in a colour no enemy wears.
#include "content/bodies/CharacterSkins.h"
#include "content/bodies/RobotBody.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace content {
namespace {

using namespace eng;

class PlayerMarker : public test::EngineTest {};

float ColourDistance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST_F(PlayerMarker, EveryCharactersRobotWearsARingNoEnemyWears) {
    GameObject& enemy = MakeEnemyRobot();
    EXPECT_FALSE(enemy.transform().Find(kPlayerMarker)) << "enemies carry no player marker";
    std::vector<Color> enemyColours;
    for (MeshRenderer* r : enemy.GetComponentsInChildren<MeshRenderer>())
        for (const MaterialPtr& m : r->materials()) {
            enemyColours.push_back(m->color);
            enemyColours.push_back(m->emission);  // the red lights
        }

    for (int c = 0; c < kCharacterCount; ++c) {
        SCOPED_TRACE(SkinOf(c).name);
        GameObject& robot = MakeRobot(c);
        Transform* marker = robot.transform().Find(kPlayerMarker);
        ASSERT_TRUE(marker);
        EXPECT_TRUE(marker->gameObject().activeInHierarchy());
        auto* ring = marker->gameObject().GetComponent<MeshRenderer>();
        ASSERT_TRUE(ring && ring->sharedMaterial());
        // Round the feet, wider than the body that stands in it.
        EXPECT_LT(ring->bounds().center.y - robot.transform().position().y, 0.3f);
        const float radius = ring->bounds().size().x * 0.5f;
        EXPECT_GT(radius, robot.GetComponent<CapsuleCollider>()->radius() * 1.2f);
        for (const Color& e : enemyColours) {
            EXPECT_GT(ColourDistance(ring->sharedMaterial()->color, e), 0.5f) << "an enemy wears the marker's colour";
        }
    }
}

}  // namespace
}  // namespace content
