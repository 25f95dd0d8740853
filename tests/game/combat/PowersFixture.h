// A level scene with a robot that carries the powers: its animator knows the power triggers, its
// follow camera and controller are set, the hammer glows, close camera and effects are in place.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

#include <string>

namespace game::test {

/// Counts the objects named `name` in the loaded scenes (active ones).
inline int CountNamed(const std::string& name) {
    int n = 0;
    for (eng::Transform* t : eng::FindObjectsOfType<eng::Transform>())
        if (t->gameObject().name == name) ++n;
    return n;
}

inline eng::Prefab Marker(const char* name) {
    return {name, [name]() -> eng::GameObject& { return eng::GameObject::Create(name); }};
}

class PowersTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        mm = &LoadLevel(0, 0);
        mm->fadePanel = MakeObject("FadePanel", nullptr, false);

        eng::GameObject& robot = *mm->Robot;
        robot.tag = "Player";
        robot.layer = PowersHandler::kIgnoredLayer;
        robot.AddComponent<eng::CapsuleCollider>();
        robot.AddComponent<eng::Rigidbody>().SetUseGravity(false);
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->AddState("Idle");
        for (const char* t : {"SpinAttack", "SuperFlyHit", "newPower1", "newPower2", "newPower3", "JumpAttack", "Dance"})
            controller->AddTrigger(t);
        robot.AddComponent<eng::Animator>().SetController(controller);
        robot.AddComponent<eng::AudioSource>().playOnAwake = false;
        robot.AddComponent<DamageManager>().isPlayer = true;
        powers = &robot.AddComponent<PowersHandler>();
        powers->swurlParticlesVfx = MakeObject("Swirl", nullptr, false);
        powers->electricSparksVfx = MakeObject("Sparks", nullptr, false);
        for (const char* g : {"Glow0", "Glow1", "Glow2"}) powers->PowerParticles.push_back(MakeObject(g, nullptr, false));
        powers->PowerCamera = MakeObject("PowerCamera", nullptr, false);
        mm->robotCam = MakeObject("RobotCamera");
        eng::GameObject& magnet = MakeObject("MagnetPos", &robot.transform());
        magnet.transform().SetLocalPosition({0, 2, 3});
        powers->MagnetPos = magnet.transform();
        powers->HitParticles = Marker("HammerImpact");
        powers->superKickParticles = Marker("KickImpact");
        Tick();
    }

    /// A target at `at` with `tag`, a sphere collider and (when `body`) a rigid body.
    static eng::GameObject& Target(const char* name, const char* tag, const eng::Vec3& at, bool body = true) {
        eng::GameObject& go = eng::GameObject::Create(name);
        go.tag = tag;
        go.transform().SetPosition(at);
        go.AddComponent<eng::SphereCollider>();
        if (body) go.AddComponent<eng::Rigidbody>().SetUseGravity(false);
        return go;
    }
    bool FadeShown() const { return mm->fadePanel->activeSelf(); }

    MainManager* mm = nullptr;
    PowersHandler* powers = nullptr;
};

}  // namespace game::test
