// The kick limb and the tornado: what they push, how hard, and the hit effects they spray.
#include "PowersFixture.h"

#include "game/combat/Effects.h"
#include "game/combat/Kick.h"
#include "game/combat/Tornado.h"
#include "game/enemies/RobotEnemyAICustom.h"

namespace game::test {
namespace {

/// Remembers the pushes "ApplyForce" brings.
class ForceProbe : public eng::Behaviour {
public:
    // One entry per call, in call order: the size tells how often a target was pushed, the entries
    // how hard and which way.
    std::vector<eng::Vec3> forces;
    void ApplyForce(const eng::Vec3& v) { forces.push_back(v); }
    // Pairs the message name with the method, so a sender that knows just the string "ApplyForce"
    // can reach the probe. The static table is built once and shared by the probes.
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op<eng::Vec3>("ApplyForce", &ForceProbe::ApplyForce)};
        return table;
    }
};

using KickTest = PowersTest;

// Builds the limb hidden, so a test starts the kick by showing it and ends it by hiding it again.
eng::GameObject& KickLimb(eng::Transform& robot) {
    eng::GameObject& limb = eng::GameObject::Create("KickLimb", robot);
    limb.transform().SetLocalPosition({0, 1, 1});
    limb.AddComponent<eng::SphereCollider>().SetRadius(1.0f);
    auto& kick = limb.AddComponent<Kick>();
    kick._collider = limb.GetComponent<eng::SphereCollider>();
    limb.SetActive(false);
    return limb;
}

/// The robot's tornado: a hidden 6 m trigger sphere under the powers, switched by SuperSpinCollider.
Tornado& TornadoOf(PowersHandler& powers) {
    eng::GameObject& twister = eng::GameObject::Create("Tornado", powers.transform());
    twister.AddComponent<eng::SphereCollider>().SetRadius(6.0f);
    auto& tornado = twister.AddComponent<Tornado>();
    tornado._collider = twister.GetComponent<eng::SphereCollider>();
    tornado._collider->SetTrigger(true);
    // Stays hidden until SuperSpinCollider(1), which reaches the tornado through the
    // powers.tornado link set below.
    twister.SetActive(false);
    powers.tornado = tornado;
    return tornado;
}

// Each target is split: tag and collider sit on a child part, while body, effects and receiver sit
// on the root. The kick has to judge by the part it touches and deliver to the root.
TEST_F(KickTest, TheKickPushesEnemiesWith75AndVehiclesWith100AndSpraysFiveEffects) {
    eng::GameObject& limb = KickLimb(powers->transform());
    struct Case {
        const char* tag;
        float force;
        bool receiver;
    };
    for (const Case c : {Case{"Enemy", 75.0f, true}, Case{"Vehicle", 100.0f, true}, Case{"Vehicle", 100.0f, false},
                         Case{"AIVehicle", 0.0f, true}}) {
        eng::GameObject& root = eng::GameObject::Create("Target");
        // The root stands 5 m away while its part lands on the limb: (4, 0, 3) + (-4, 1, -2) = (0,
        // 1, 1). A push aimed at the root would point along (0.8, 0, 0.6) and fail the direction
        // check below.
        root.transform().SetPosition({4, 0, 3});
        eng::GameObject& part = eng::GameObject::Create("Part", root.transform());
        part.tag = c.tag;
        part.transform().SetLocalPosition({-4, 1, -2});  // on the limb, at (0, 1, 1)
        part.AddComponent<eng::SphereCollider>();
        root.AddComponent<eng::Rigidbody>().SetUseGravity(false);
        root.AddComponent<Effects>().Effect = Marker("Spark");
        ForceProbe* probe = c.receiver ? &root.AddComponent<ForceProbe>() : nullptr;
        Tick();

        limb.SetActive(true);
        Tick(2);
        limb.SetActive(false);
        // The sparks hang under the root beside the part, so the part is subtracted: six children
        // mean five sparks.
        const int sparks = root.transform().childCount() - 1;
        if (c.force == 0.0f) {
            EXPECT_EQ(sparks, 0) << c.tag;
            if (probe) {
                EXPECT_TRUE(probe->forces.empty()) << c.tag;
            }
        } else {
            EXPECT_EQ(sparks, 5) << c.tag << (c.receiver ? "" : " without a receiver");
            if (probe) {
                ASSERT_EQ(probe->forces.size(), 1u) << c.tag;
                // The push runs from the robot to the touched part. For the enemy that is (0,
                // 0.707, 0.707) * 75, about (0, 53, 53).
                const eng::Vec3 expected =
                    eng::Normalized(part.transform().position() - powers->transform().position()) * c.force;
                EXPECT_NEAR(glm::length(probe->forces[0] - expected), 0.0f, 1e-3f) << c.tag;
            }
        }
        // Removed at once, because the next case puts its part on the same spot and a leftover
        // would be kicked again.
        eng::DestroyImmediate(root);
    }
}

TEST_F(KickTest, TheKickVolumeIsOffUntilItsObjectIsShown) {
    eng::GameObject& limb = KickLimb(powers->transform());
    auto* volume = limb.GetComponent<eng::SphereCollider>();
    limb.SetActive(true);
    Tick();
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_TRUE(volume->enabled());
    limb.SetActive(false);
    // No Tick in between: hiding the limb has to switch the volume off immediately.
    EXPECT_FALSE(volume->enabled());
}

TEST_F(KickTest, TheTornadoCarriesWhatItCatchesAndThrowsItOutWhenReleased) {
    Tornado& tornado = TornadoOf(*powers);
    eng::GameObject& twister = tornado.gameObject();

    // The enemy at 3 m and the car at 4 m both lie inside the tornado's 6 m sphere.
    eng::GameObject& enemy = Target("Enemy", "Enemy", {3, 0, 0});
    auto& brain = enemy.AddComponent<RobotEnemyAICustom>();
    auto& enemyProbe = enemy.AddComponent<ForceProbe>();
    eng::GameObject& car = Target("Car", "Vehicle", {0, 0, 4});
    auto& carProbe = car.AddComponent<ForceProbe>();
    Tick();

    powers->SuperSpinCollider(1);
    Tick(3);
    ASSERT_EQ(tornado.caught.size(), 2u);
    EXPECT_EQ(enemy.transform().parent(), &twister.transform());
    EXPECT_FALSE(brain.enabled());
    EXPECT_TRUE(enemy.GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_NEAR(car.transform().position().y, 5.0f, 1e-3f) << "vehicles are lifted";
    EXPECT_FALSE(car.GetComponent<eng::SphereCollider>()->enabled());

    // Release is checked without a Tick, so emptying the list, hiding, unparenting and throwing
    // must all happen inside this call.
    powers->SuperSpinCollider(0);
    EXPECT_TRUE(tornado.caught.empty());
    EXPECT_FALSE(twister.activeSelf());
    EXPECT_EQ(enemy.transform().parent(), nullptr);
    ASSERT_EQ(enemyProbe.forces.size(), 1u);
    ASSERT_EQ(carProbe.forces.size(), 1u);
    // Unlike the kick, the throw ignores where the target hung and follows the robot's forward,
    // with the same 75 and 100.
    EXPECT_NEAR(glm::length(enemyProbe.forces[0] - powers->transform().forward() * 75.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(carProbe.forces[0] - powers->transform().forward() * 100.0f), 0.0f, 1e-3f);
}

TEST_F(KickTest, ATornadoDestroyedWithACatchTakesItAlongInsteadOfThrowingIt) {
    // The level unloads (Home, Restart) while the tornado spins: its catch goes with it.
    Tornado& tornado = TornadoOf(*powers);
    eng::GameObject& twister = tornado.gameObject();
    // Held through a Ref, which turns false once the object is destroyed; a plain reference would
    // dangle at the check below.
    eng::Ref<eng::GameObject> enemy = Target("Enemy", "Enemy", {3, 0, 0});
    Tick();
    powers->SuperSpinCollider(1);
    Tick(3);
    ASSERT_EQ(enemy->transform().parent(), &twister.transform());

    eng::Destroy(powers->transform().root().gameObject());
    // Destroy takes effect with the frame, so the Tick must pass before the enemy can be seen
    // gone.
    Tick();
    EXPECT_FALSE(enemy) << "the caught robot went with the tornado";
    EXPECT_FALSE(HasErrorLog());
}

}  // namespace
}  // namespace game::test
