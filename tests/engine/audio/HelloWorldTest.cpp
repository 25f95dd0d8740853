// Audio in one short story: content synthesises a clip, a source plays it, the game asks
// whether it is still playing. Headless, so the silent back end keeps the time.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

class AudioHelloWorld : public EngineTest {};

TEST_F(AudioHelloWorld, AnExplosionPlaysOnceAndEnds) {
    GameObject::Create("Main Camera").AddComponent<AudioListener>();
    AudioSource& boom = GameObject::Create("Boom").AddComponent<AudioSource>();
    boom.clip = ClipSynth::Explosion("explosion", 1.5f);
    boom.Play();
    RunFor(1.0);
    EXPECT_TRUE(boom.isPlaying());
    EXPECT_NEAR(boom.time(), 1.0f, 0.02f);
    RunFor(1.0);
    EXPECT_FALSE(boom.isPlaying());
}

}  // namespace
}  // namespace eng::test
