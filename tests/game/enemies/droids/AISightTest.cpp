// What a droid sees and hears: the cone and range of the field-of-view test, the line of sight
// that walls block and triggers do not, the rule that only the body's own collider counts, and
// what the sight reads off a target without a rigid body or health.
#include "DroidRig.h"
#include "game/enemies/droids/Sight.h"

namespace game::test {
namespace {

// Puts single questions to the sight about posed scenes instead of letting a droid act on the
// answers. The cone test is a static function over a box, an eye transform, a field of view and a
// range, so it needs neither a droid nor a tick. The other tests build a droid, tick once, name
// the target with SetPlayer and only then query.
class AISightTest : public DroidTest {};

TEST_F(AISightTest, TheConeAndTheRangeDecideByCentreThenByTopAndBottom) {
    eng::GameObject& eye = eng::GameObject::Create("Eye");  // at the origin, looking along +Z
    struct Case {
        const char* what;
        eng::Vec3 centre, size;
        float rangeMin, rangeMax;
        bool visible;
    };
    // Just past half the field of view, so rounding cannot put it back inside.
    const float s55 = std::sin(55.05f * eng::Mathf::Deg2Rad) * 10.0f, c55 = std::cos(55.05f * eng::Mathf::Deg2Rad) * 10.0f;
    // At 10 m, 54 degrees gives about 8.09 sideways and 5.88 ahead, one degree inside half of the
    // 110-degree field; 55.05 degrees gives about 8.20 and 5.73, just outside it.
    const float s54 = std::sin(54.0f * eng::Mathf::Deg2Rad) * 10.0f, c54 = std::cos(54.0f * eng::Mathf::Deg2Rad) * 10.0f;
    // Boxes of 0.01 m have centre, top and bottom at practically one angle, so no edge can rescue
    // them. The tall ones measure 2 * s55, about 16.4 m, round a centre 8.2 m up or down, which
    // puts one edge at y = 0, straight ahead. The range rows miss the true distance of 10 by a
    // tenth of a metre.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, {1, 1, 1}, 0, 1000, true},
        {"beyond rangeMax", {0, 0, 10}, {1, 1, 1}, 0, 9.9f, false},
        {"inside rangeMin", {0, 0, 10}, {1, 1, 1}, 10.1f, 1000, false},
        {"54 degrees off", {s54, 0, c54}, {0.01f, 0.01f, 0.01f}, 0, 1000, true},
        {"55 degrees off to the side", {s55, 0, c55}, {0.01f, 0.01f, 0.01f}, 0, 1000, false},
        {"55 degrees up, small", {0, s55, c55}, {0.01f, 0.01f, 0.01f}, 0, 1000, false},
        {"55 degrees up, tall: its bottom edge is in view", {0, s55, c55}, {0.01f, 2 * s55, 0.01f}, 0, 1000, true},
        {"55 degrees down, tall: its top edge is in view", {0, -s55, c55}, {0.01f, 2 * s55, 0.01f}, 0, 1000, true},
        {"behind", {0, 0, -10}, {1, 1, 1}, 0, 1000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sight::IsVisible(eng::Bounds(c.centre, c.size), eye.transform(), 110.0f, c.rangeMin, c.rangeMax), c.visible)
            << c.what;
}

TEST_F(AISightTest, WallsBlockTheViewTriggersDoNotAndOnlyTheBodysOwnColliderCounts) {
    struct Case {
        const char* what;
        bool wall, trigger, colliderOnChild;
        bool visible;
    };
    const Case cases[] = {
        {"clear view", false, false, false, true},
        {"a building between", true, false, false, false},
        {"a trigger volume between", false, true, false, true},
        {"the body's collider on a child object", false, false, true, false},
    };
    for (const Case& c : cases) {
        Droid d = MakeDroid({0, 0, 0});
        eng::GameObject& target = eng::GameObject::Create("Target");
        target.transform().SetPosition({0, 0, 10});
        eng::GameObject& shape = c.colliderOnChild ? eng::GameObject::Create("Shell", target.transform()) : target;
        shape.AddComponent<eng::BoxCollider>();
        eng::GameObject* blocker = nullptr;
        // Wall and trigger are the same box halfway to the target and differ only in the trigger
        // flag, so a different answer has to come from that flag.
        if (c.wall || c.trigger) {
            blocker = &eng::GameObject::Create("Between");
            blocker->transform().SetPosition({0, 0, 5});
            auto& box = blocker->AddComponent<eng::BoxCollider>();
            box.SetSize({4, 4, 1});
            box.SetTrigger(c.trigger);
        }
        Tick();
        d.sight->SetPlayer(&target.transform());
        // The sight is given the child's collider outright and must still answer no, since that
        // collider sits on Shell and not on the watched transform.
        if (c.colliderOnChild) d.sight->playerCollider = shape.GetComponent<eng::Collider>();
        EXPECT_EQ(d.sight->CanSeePlayer(), c.visible) << c.what;
        eng::DestroyImmediate(*d.root);
        eng::DestroyImmediate(target);
        if (blocker) eng::DestroyImmediate(*blocker);
    }
}

TEST_F(AISightTest, HearingDirectionsAndWhatATargetWithoutBodyOrHealthReads) {
    Droid d = MakeDroid({0, 0, 0});
    eng::GameObject& target = eng::GameObject::Create("Target");
    target.transform().SetPosition({0, 3, 20});
    target.AddComponent<eng::BoxCollider>();
    Tick();
    d.sight->SetPlayer(&target.transform());
    d.sight->hearingRange = 30.0f;
    EXPECT_TRUE(d.sight->CanHearPlayer());
    d.sight->hearingRange = 19.0f;
    EXPECT_FALSE(d.sight->CanHearPlayer()) << "the eye is 19.4 m away";
    EXPECT_EQ(d.sight->playerVelocity(), eng::Vector3::zero);
    EXPECT_FALSE(d.sight->IsPlayerDead());
    const eng::Vec3 dir = d.sight->playerDirection();  // from the eye at (0, 0, 0.8)
    EXPECT_NEAR(dir.z, 19.2f, 1e-3f);
    EXPECT_NEAR(dir.y, 3.0f, 1e-3f);
    EXPECT_NEAR(d.sight->playerDirectionHorizontal().y, 0.0f, 1e-6f);
    // The offset from the eye is (0, 3, 19.2). The half metre comes off the horizontal part, 19.2
    // - 0.5 = 18.7, and the height stays 3; shortening along the slant would lower y as well.
    const eng::Vec3 near = d.sight->GetPlayerNearestDirection(0.5f);
    EXPECT_NEAR(near.z, 18.7f, 1e-3f) << "half a metre short along the ground";
    EXPECT_NEAR(near.y, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace game::test
