// Each transformation effect plays for about a second and a half and ends with its completion
// operation, every time it is shown.
#include "content/bodies/TransformEffects.h"
#include "content/skies/VictoryCelebration.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using namespace eng;

/// Records the completion operations it is sent (it answers all eight).
class Completion : public Behaviour {
public:
    std::vector<std::string> calls;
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
        EXPECT_EQ(clip->events.back().functionName, def.completionOp);
        EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
        EXPECT_NEAR(clip->length, 1.5f, 0.25f);
    }
}

TEST_F(TransformEffects, ShowingAnEffectPlaysItToTheEndAgainEachTime) {
    for (const TransformEffectDef& def : kTransformEffects) {
        SCOPED_TRACE(def.objectName);
        GameObject& fx = MakeTransformEffect(def, 2);
        EXPECT_EQ(fx.name, def.objectName);
        auto& done = fx.AddComponent<Completion>();
        fx.SetActive(false);
        for (int round = 0; round < 2; ++round) {
            fx.SetActive(true);
            RunFor(1.0);
            EXPECT_EQ(done.calls.size(), static_cast<size_t>(round)) << "completed too early";
            RunFor(0.7);
            ASSERT_EQ(done.calls.size(), static_cast<size_t>(round + 1));
            EXPECT_EQ(done.calls.back(), def.completionOp);
            EXPECT_GT(fx.transform().Find("Sparks")->gameObject().GetComponent<ParticleSystem>()->particleCount(), 0);
            fx.SetActive(false);
        }
    }
}

TEST_F(TransformEffects, VictoryCelebrationFillsTheSkyWhenShown) {
    GameObject& party = MakeVictoryCelebration();
    party.SetActive(false);
    party.SetActive(true);
    RunFor(1.0);
    int live = 0;
    for (ParticleSystem* ps : party.GetComponentsInChildren<ParticleSystem>()) live += ps->particleCount();
    EXPECT_GT(live, 100);
}

}  // namespace
}  // namespace content
