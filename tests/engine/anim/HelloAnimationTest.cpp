// The smallest animated scene: a controller with one state whose clip lifts a child and calls an
// operation at its end. Start here.
#include "Recorder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "support/EngineFixture.h"

namespace {

using HelloAnimation = eng::test::EngineTest;

TEST_F(HelloAnimation, AClipMovesAChildAndCallsItsObjectAtTheEnd) {
    eng::GameObject& robot = eng::GameObject::Create("Robot");
    eng::GameObject& arm = eng::GameObject::Create("Arm", robot.transform());
    auto& recorder = robot.AddComponent<eng::test::Recorder>();

    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Raise", eng::ClipBuilder("Raise")
                                      .Key("Arm", 0.0f, {0, 0, 0})
                                      .Key("Arm", 1.0f, {0, 2, 0})
                                      .Event(1.0f, "Hit")
                                      .Build());
    robot.AddComponent<eng::Animator>().SetController(controller);

    RunFor(0.5);
    EXPECT_NEAR(arm.transform().localPosition().y, 1.0f, 0.05f);
    EXPECT_EQ(recorder.Count("Hit"), 0);
    RunFor(1.0);
    EXPECT_NEAR(arm.transform().localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(recorder.Count("Hit"), 1);
}

}  // namespace
