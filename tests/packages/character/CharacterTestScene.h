// The smallest worlds the character tests need: a floor, boxes, a character standing on the
// floor, and a fixture that starts each test with no input held.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "packages/character/ThirdPersonController.h"
#include "support/EngineFixture.h"

#include <string>

namespace character::test {

inline eng::GameObject& StaticBox(const std::string& name, const eng::Vec3& center, const eng::Vec3& size,
                                  const std::string& tag = "Untagged") {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.tag = tag;
    go.transform().SetPosition(center);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    return go;
}

/// A 60 m square floor whose top is at y = 0.
inline eng::GameObject& Floor() { return StaticBox("Floor", {0, -0.5f, 0}, {60, 1, 60}); }

/// A character with the controller's default capsule, its feet at `feet`, turned `yaw` from +Z.
inline ThirdPersonController& MakeCharacter(const eng::Vec3& feet, float yaw = 0.0f, const std::string& name = "Hero") {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(feet);
    go.transform().SetEulerAngles({0, yaw, 0});
    return go.AddComponent<ThirdPersonController>();
}

class CharacterTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Input::Reset();
    }
    void TearDown() override {
        eng::Input::Reset();
        EngineTest::TearDown();
    }
    uint64_t steps() const { return eng::PhysicsWorld::Get().stepCount(); }
};

}  // namespace character::test
