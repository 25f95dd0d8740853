// The smallest physics scene: a crate falls onto the ground and comes to rest on it. Start here.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using HelloPhysics = eng::test::EngineTest;

TEST_F(HelloPhysics, ACrateFallsAndRestsOnTheGround) {
    eng::GameObject& ground = eng::GameObject::Create("Ground");
    ground.AddComponent<eng::BoxCollider>().SetSize({20, 1, 20});  // top face at y = 0.5

    eng::GameObject& crate = eng::GameObject::Create("Crate");
    crate.transform().SetPosition({0, 5, 0});
    crate.AddComponent<eng::BoxCollider>();
    auto& body = crate.AddComponent<eng::Rigidbody>();

    RunFor(0.5);
    EXPECT_LT(crate.transform().position().y, 4.0f) << "gravity pulls the crate down";
    EXPECT_LT(body.velocity().y, -1.0f);

    RunFor(3.0);
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f) << "it rests on the ground's top face";
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
}

}  // namespace
