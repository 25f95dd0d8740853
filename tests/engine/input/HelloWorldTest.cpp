// Input in one short story: a behaviour steers and jumps from named axes and buttons, and the
// test presses the keys a player would.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

class Walker : public Behaviour {
public:
    float x = 0.0f;
    int jumps = 0;
    void Update() override {
        x += Input::GetAxis("Horizontal") * 10.0f * Time::deltaTime;
        if (Input::GetButtonDown("Jump")) ++jumps;
    }
};

class InputHelloWorld : public EngineTest {};

TEST_F(InputHelloWorld, KeysSteerAndJump) {
    Walker& walker = GameObject::Create("Walker").AddComponent<Walker>();
    Input::PressKey("d");
    Input::PressKey("space");
    RunFor(1.0);
    Input::ReleaseKey("d");
    Input::ReleaseKey("space");
    RunFor(1.0);

    EXPECT_GT(walker.x, 5.0f);          // eased in, then held right
    EXPECT_EQ(walker.jumps, 1);         // held for a second, jumped once
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace eng::test
