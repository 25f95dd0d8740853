// A trigger and what stands beside it without either moving: the shapes are not tested again
// while nothing changes, so every change that is not a move of the object itself must still be
// noticed — a collider sliding inside its body, a shape growing, an object turning, layers that
// stop meeting, an object replaced by another where it stood.
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

#include <functional>

namespace eng::test {
namespace {

/// A still static trigger box 4 m wide at the origin and a still kinematic body there too, with
/// two unit boxes on children: "Shell" at `shellAt` and "Anchor" 4 m out along x, which keeps
/// the body's bounds across the zone's (so the two stay a pair to test) without touching it.
struct StillScene {
    GameObject* zone = nullptr;
    GameObject* body = nullptr;
    GameObject* shell = nullptr;
};

StillScene MakeStillScene(const Vec3& shellAt) {
    StillScene s;
    s.zone = &StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    s.zone->AddComponent<ContactLog>();
    s.body = &GameObject::Create("Visitor");
    s.body->AddComponent<Rigidbody>().SetKinematic(true);
    s.shell = &GameObject::Create("Shell", s.body->transform());
    s.shell->transform().SetLocalPosition(shellAt);
    s.shell->AddComponent<BoxCollider>();
    GameObject& anchor = GameObject::Create("Anchor", s.body->transform());
    anchor.transform().SetLocalPosition({4, 0, 0});
    anchor.AddComponent<BoxCollider>();
    return s;
}

struct StillCase {
    const char* name;
    Vec3 shellAt;
    std::function<void(StillScene&)> change;  // made after the scene has stood still a while
    std::vector<std::string> heard;           // by the zone, from start to end
};

class StillTrigger : public EngineTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillTrigger, NoticesWhatChangesWithoutTheObjectMoving) {
    StillScene scene = MakeStillScene(GetParam().shellAt);
    Tick(10);
    GetParam().change(scene);
    Tick(10);
    EXPECT_EQ(scene.zone->GetComponent<ContactLog>()->calls, GetParam().heard);
    EXPECT_FALSE(HasErrorLog());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillTrigger,
    ::testing::Values(
        StillCase{"ChildSlidesInsideItsBody", {-4, 0, 0},
                  [](StillScene& s) { s.shell->transform().SetLocalPosition({0, 0, 0}); },
                  {"TriggerEnter:Shell"}},
        StillCase{"ChildSlidesOut", {0, 0, 0},
                  [](StillScene& s) { s.shell->transform().SetLocalPosition({-4, 0, 0}); },
                  {"TriggerEnter:Shell", "TriggerExit:Shell"}},
        StillCase{"ShapeGrowsToReach", {-3, 0, 0},
                  [](StillScene& s) { s.shell->GetComponent<BoxCollider>()->SetSize({3, 1, 1}); },
                  {"TriggerEnter:Shell"}},
        // A 4 m cube turned 45 degrees reaches 2.83 m out along z, past the shell's near face.
        StillCase{"TriggerTurnsToReach", {0, 0, 3},
                  [](StillScene& s) { s.zone->transform().SetRotation(Quat(glm::radians(Vec3(0, 45, 0)))); },
                  {"TriggerEnter:Shell"}},
        StillCase{"LayersStopMeeting", {0, 0, 0},
                  [](StillScene& s) {
                      s.shell->layer = 12;
                      Physics::IgnoreLayerCollision(0, 12);
                  },
                  {"TriggerEnter:Shell", "TriggerExit:Shell"}},
        StillCase{"ReplacedWhereItStood", {0, 0, 0},
                  [](StillScene& s) {
                      Destroy(*s.shell);
                      GameObject::Create("Twin", s.body->transform()).AddComponent<BoxCollider>();
                  },
                  // The destroyed shell goes at the end of the frame, after the twin came.
                  {"TriggerEnter:Shell", "TriggerEnter:Twin", "TriggerExit:Shell"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, IgnoredLayersThatMeetAgainEnterAgainWhereTheyStand) {
    StillScene scene = MakeStillScene({0, 0, 0});
    scene.shell->layer = 12;
    Tick(5);
    Physics::IgnoreLayerCollision(0, 12);
    Tick(5);
    Physics::IgnoreLayerCollision(0, 12, false);
    Tick(5);
    EXPECT_EQ(scene.zone->GetComponent<ContactLog>()->calls,
              (std::vector<std::string>{"TriggerEnter:Shell", "TriggerExit:Shell", "TriggerEnter:Shell"}));
}

}  // namespace
}  // namespace eng::test
