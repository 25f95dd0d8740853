// The smallest scene: one object, one behaviour, a few frames. Start here.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class Spinner : public eng::Behaviour {
public:
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate(eng::Vector3::up, degreesPerSecond * eng::Time::deltaTime); }
};

using HelloWorld = eng::test::EngineTest;

TEST_F(HelloWorld, ABehaviourTurnsItsObjectEveryFrame) {
    eng::GameObject& cube = eng::GameObject::Create("Cube");
    cube.AddComponent<Spinner>();
    RunFor(1.0);
    EXPECT_NEAR(cube.transform().eulerAngles().y, 90.0f, 0.5f);
}

}  // namespace
