// The physics demo plays headless: bodies fall and settle, the walker goes round the crate on
// the baked mesh and comes back, the rig waves and the beacon bobs; offscreen it draws all that.
#include "content/physicsdemo/DemoPieces.h"
#include "content/physicsdemo/PhysicsDemo.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <set>

namespace {

// Both tests go through Load, which registers the demo, loads its scene and ticks once before any
// object is looked up. The first steps the scene frame by frame, gathers the extremes of the
// walker's path on the way and judges them after the loop, together with the rig, the beacon and
// the bodies. The second installs a renderer on an offscreen display before loading, then counts
// the distinct colours in the picture it reads back.
class PhysicsDemo : public eng::test::EngineTest {
protected:
    void Load() {
        content::RegisterPhysicsDemo();
        eng::SceneManager::LoadScene("physicsdemo");
        Tick();
    }
};

TEST_F(PhysicsDemo, BodiesSettleTheWalkerRoundsTheCrateTheRigAndBeaconMove) {
    Load();
    auto* walker = eng::GameObject::Find("Walker");
    auto* arm = eng::GameObject::Find("WavingRig/ArmL");
    auto* beacon = eng::GameObject::Find("Beacon");
    ASSERT_TRUE(walker && arm && beacon);
    const float armStart = arm->transform().localEulerAngles().z;
    const float beaconStart = beacon->transform().position().y;
    float widestDetour = 0;
    bool enteredCrate = false;
    // Sampled on each of the 840 ticks, because the walker's final position would not show which
    // way it went.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Tick();
        const eng::Vec3 p = walker->transform().position();
        widestDetour = std::max(widestDetour, std::fabs(p.x - 4.0f));
        // Once set it stays set: a single frame at x = 5, z = 0.5 counts as inside, while x = 7, z
        // = 0 does not.
        enteredCrate |= std::fabs(p.x - 4.0f) < 2.5f && std::fabs(p.z) < 1.0f;
    }
    auto* patrol = walker->GetComponent<content::Patrol>();
    EXPECT_GE(patrol->legs, 2) << "there and back again";
    EXPECT_FALSE(enteredCrate) << "the path goes round the obstacle, not through it";
    EXPECT_GT(widestDetour, 2.5f);
    EXPECT_GT(std::fabs(arm->transform().localEulerAngles().z - armStart), 1.0f);
    EXPECT_GT(std::fabs(beacon->transform().position().y - beaconStart), 0.1f);
    int sleeping = 0, bodies = 0;
    for (auto* body : eng::FindObjectsOfType<eng::Rigidbody>()) {
        ++bodies;
        // The conditional takes the whole || expression, so a body still awake but slower than 0.2
        // also counts as at rest.
        sleeping += body->IsSleeping() || glm::length(body->velocity()) < 0.2f ? 1 : 0;
        EXPECT_GT(body->transform().position().y, -1.0f) << "nothing falls through the ground";
    }
    EXPECT_EQ(bodies, 30);
    EXPECT_GE(sleeping, 20) << "the pile comes to rest";
}

TEST_F(PhysicsDemo, RendersOffscreen) {
    // The final 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto display = eng::Display::Open({960, 540, false, "physics demo", false});
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    eng::InstallRenderer(*engine, display.get());
    Load();
    RunFor(4.0);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(display->ReadPixels(rgba, w, h));
    std::set<uint32_t> colours;
    // Each channel keeps its top five bits, so near shades merge: 200 and 207 both become 25.
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        colours.insert((uint32_t(rgba[i] >> 3) << 10) | (uint32_t(rgba[i + 1] >> 3) << 5) | uint32_t(rgba[i + 2] >> 3));
    EXPECT_GT(colours.size(), 100u);
    if (const char* keep = std::getenv("IRONSHIFT_DEMO_PNG")) display->SaveScreenshot(keep);
    engine.reset();  // the renderer goes before its context
    display.reset();
}

}  // namespace
