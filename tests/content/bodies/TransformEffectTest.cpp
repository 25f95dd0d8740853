// Each transformation effect plays for about a second and a half and ends with its completion
// operation, every time it is shown; its flash spans only a part of any view that sees it.
#include "content/bodies/FlashViewLimit.h"
#include "content/bodies/TransformEffects.h"
#include "content/skies/VictoryCelebration.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using namespace eng;

/// Records the completion operations it is sent (it answers all eight).
class Completion : public Behaviour {
public:
    std::vector<std::string> calls;
    // Each row leads to a method that records the row's own name. The pairs must stay matched, or
    // a test would report a different operation from the one that was sent.
    const OpTable& Ops() const override {
        static const OpTable all{
            Op("CompleteRobotToCar", &Completion::A), Op("CompleteCarToRobot", &Completion::B),
            Op("CompleteRobotToBus", &Completion::C), Op("CompleteBusToRobot", &Completion::D),
            Op("CompleteRobotToHeli", &Completion::E), Op("CompleteHeliToRobot", &Completion::F),
            Op("CompleteAeroplaneFromRobot", &Completion::G), Op("CompleteRobotFromAeroplane", &Completion::H)};
        return all;
    }
    void A() { calls.push_back("CompleteRobotToCar"); }
    void B() { calls.push_back("CompleteCarToRobot"); }
    void C() { calls.push_back("CompleteRobotToBus"); }
    void D() { calls.push_back("CompleteBusToRobot"); }
    void E() { calls.push_back("CompleteRobotToHeli"); }
    void F() { calls.push_back("CompleteHeliToRobot"); }
    void G() { calls.push_back("CompleteAeroplaneFromRobot"); }
    void H() { calls.push_back("CompleteRobotFromAeroplane"); }
};

class TransformEffects : public test::EngineTest {};

TEST_F(TransformEffects, EachClipEndsWithItsCompletionEvent) {
    for (const TransformEffectDef& def : kTransformEffects) {
        SCOPED_TRACE(def.objectName);
        ClipPtr clip = TransformEffectClip(def);
        ASSERT_FALSE(clip->events.empty());
        // Completion must be the last event and sit exactly at the clip's end, so nothing else in
        // the effect is still to come when it is sent.
        EXPECT_EQ(clip->events.back().functionName, def.completionOp);
        EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
        // Allows lengths from 1.25 to 1.75 seconds.
        EXPECT_NEAR(clip->length, 1.5f, 0.25f);
    }
}

TEST_F(TransformEffects, ShowingAnEffectPlaysItToTheEndAgainEachTime) {
    for (const TransformEffectDef& def : kTransformEffects) {
        SCOPED_TRACE(def.objectName);
        GameObject& fx = MakeTransformEffect(def, 2);
        EXPECT_EQ(fx.name, def.objectName);
        // The recorder sits on the effect's own root object, where it receives the operation that
        // the clip sends.
        auto& done = fx.AddComponent<Completion>();
        // Hidden first, so that round one also begins with a real switch from inactive to active.
        fx.SetActive(false);
        // The second round proves that showing the effect again restarts it. The recorder is never
        // cleared, so the expected count is 0 then 1 in the first round, and 1 then 2 in the
        // second.
        for (int round = 0; round < 2; ++round) {
            fx.SetActive(true);
            RunFor(1.0);
            EXPECT_EQ(done.calls.size(), static_cast<size_t>(round)) << "completed too early";
            // Together with the second already run this makes 1.7 seconds, so the completion has
            // to arrive between 1.0 and 1.7 seconds after showing.
            RunFor(0.7);
            ASSERT_EQ(done.calls.size(), static_cast<size_t>(round + 1));
            EXPECT_EQ(done.calls.back(), def.completionOp);
            EXPECT_GT(fx.transform().Find("Sparks")->gameObject().GetComponent<ParticleSystem>()->particleCount(), 0);
            fx.SetActive(false);
        }
    }
}

/// The part of the camera's view height the sphere inside `bounds` spans; 1e9 when the camera
/// is inside it.
float ViewShare(const Camera& cam, const Bounds& bounds) {
    // The line of sight that grazes the sphere leaves its centre at an angle of asin(r / d). The
    // tangent of that angle over the tangent of half the field of view is the share of the view's
    // height. With r = 3, d = 5 and a 90 degree view, that is 0.75 / 1, or three quarters.
    const float r = bounds.extents.x, d = Distance(cam.transform().position(), bounds.center);
    // Must come before the asin, which has no value for a ratio above 1. The huge result makes any
    // upper limit on the share fail.
    if (r >= d) return 1e9f;
    return std::tan(std::asin(r / d)) / std::tan(glm::radians(cam.fieldOfView) * 0.5f);
}

TEST_F(TransformEffects, TheFlashSpansAtMostAShareOfTheViewHoweverCloseTheCameraStands) {
    struct Case {
        float distance;   // camera to the flash's centre, metres
        bool fullSize;    // far enough that the flash keeps the size its clip gives it
    };
    // The three near cameras must make the flash shrink, while from 40 metres it has to keep its
    // full size.
    for (Case c : {Case{1.0f, false}, Case{4.0f, false}, Case{9.0f, false}, Case{40.0f, true}}) {
        SCOPED_TRACE(c.distance);
        GameObject& eye = GameObject::Create("Eye");
        auto& cam = eye.AddComponent<Camera>();
        eye.transform().SetPosition({0, 2.0f, -c.distance});
        GameObject& fx = MakeTransformEffect(kTransformEffects[0], 1);
        Transform* flash = fx.transform().Find("Flash");
        ASSERT_NE(flash, nullptr);
        const MeshRenderer* glow = flash->gameObject().GetComponent<MeshRenderer>();
        ASSERT_TRUE(glow && glow->sharedMaterial());
        EXPECT_TRUE(glow->sharedMaterial()->isTransparent()) << "the world shows through the glow";
        float widest = 0.0f, largest = 0.0f;
        for (int frame = 0; frame < 70; ++frame) {  // through the flash's peak at 0.6 s
            Tick();
            // The flash is switched off for part of the effect, and its bounds should not count
            // while it is not drawn.
            if (!flash->gameObject().activeSelf()) continue;
            // Two peaks are kept apart: the share of the view, which is limited at every distance,
            // and the radius in metres, which tells whether the flash was shrunk.
            widest = std::max(widest, ViewShare(cam, glow->bounds()));
            largest = std::max(largest, glow->bounds().extents.x);
        }
        EXPECT_LE(widest, 0.36f);
        // Guards against passing with a flash that was shrunk to nothing or never switched on,
        // since the share would then stay at 0.
        EXPECT_GT(widest, 0.05f) << "the flash is still seen";
        // The full radius is 3 metres. Near cameras must see less than 2.7, so the limit has to
        // have clearly acted.
        if (c.fullSize) EXPECT_NEAR(largest, 3.0f, 0.1f);
        else EXPECT_LT(largest, 3.0f * 0.9f);
        // Both objects go at once, so the next distance starts without a second camera or a
        // leftover effect.
        DestroyImmediate(fx);
        DestroyImmediate(eye);
    }
}

TEST_F(TransformEffects, VictoryCelebrationFillsTheSkyWhenShown) {
    GameObject& party = MakeVictoryCelebration();
    // Switched off and on again, so the particles counted below come from showing the celebration
    // rather than only from building it.
    party.SetActive(false);
    party.SetActive(true);
    RunFor(1.0);
    int live = 0;
    // The live particles of all the systems are added up, so the limit applies to the whole
    // celebration and a single system may have few.
    for (ParticleSystem* ps : party.GetComponentsInChildren<ParticleSystem>()) live += ps->particleCount();
    EXPECT_GT(live, 100);
}

}  // namespace
}  // namespace content
