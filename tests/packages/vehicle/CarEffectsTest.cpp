// What the car sounds and looks like: its sources sit under "All Audio Sources", a hard hit on a
// wall sounds a crash, and the exhaust burns only while the game's boost flag is set.
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "packages/vehicle/CarAudio.h"
#include "packages/vehicle/ExhaustFlame.h"
#include "VehicleTestScene.h"
#include "support/EngineFixture.h"

namespace vehicle::test {
namespace {

using Effects = eng::test::EngineTest;

// The wall is 1 m deep and centred at z 30, so its face is at 29.5 and the car starts with room to
// gather speed. One run covers idle, revving and the crash in that order, since each stage needs
// the state the one before it left.
TEST_F(Effects, SoundsLiveUnderOneObjectAndAWallHitSoundsACrash) {
    Ground();
    eng::GameObject& wall = eng::GameObject::Create("Wall");
    wall.transform().SetPosition({0, 1, 30});
    wall.AddComponent<eng::BoxCollider>().SetSize({20, 3, 1});
    CarController& car = Car("Car", {0, 0.8f, 0});
    auto& audio = car.gameObject().AddComponent<CarAudio>();

    eng::Transform* sounds = car.transform().Find(CarAudio::kRootName);
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->gameObject().GetComponentsInChildren<eng::AudioSource>().size(), 3u);
    EXPECT_TRUE(audio.engineSource()->isPlaying()) << "the engine runs from the start";

    // Half a second without input lets the car drop onto its wheels, so the pitch copied here is a
    // true idle to compare with.
    RunFor(0.5);
    const float idlePitch = audio.engineSource()->pitch;
    car.SetInput(1, 0, 0);
    RunFor(1.0);
    EXPECT_GT(audio.engineSource()->pitch, idlePitch) << "revs rise under gas";
    // Still zero after the landing and a second of gas: neither touching down nor driving on the
    // ground may count as a crash.
    EXPECT_EQ(audio.crashCount(), 0);
    RunFor(4.0);
    EXPECT_GE(audio.crashCount(), 1) << "thirty metres of full gas into a wall";
}

TEST_F(Effects, ExhaustBurnsWhileTheBoostFlagIsSet) {
    // The flame keeps a pointer to this flag, so it is static and outlives the test body, up to
    // the fixture's teardown.
    static bool boosting = false;
    eng::GameObject& car = eng::GameObject::Create("Car");
    ExhaustFlame& flame = ExhaustFlame::Create(car.transform(), {0, 0.3f, -2.1f});
    flame.boostFlag = &boosting;
    auto* ps = flame.GetComponent<eng::ParticleSystem>();
    RunFor(0.3);
    EXPECT_FALSE(flame.isBurning());
    EXPECT_EQ(ps->particleCount(), 0);
    boosting = true;
    RunFor(0.3);
    EXPECT_TRUE(flame.isBurning());
    EXPECT_GT(ps->particleCount(), 5);
    boosting = false;
    // Stopping the emitter doesn't remove flames already in the air, so the wait gives them time
    // to run out.
    RunFor(0.5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 0) << "the last flames die out";
}

}  // namespace
}  // namespace vehicle::test
