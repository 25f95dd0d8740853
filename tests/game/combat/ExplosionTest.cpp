// The area explosion of power effects: damage by the square of the distance, flat pushes.
#include "game/combat/Explosion.h"

#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/DamageInfo.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

// Records each hit instead of subtracting health, so a hit of zero damage at the rim still leaves
// an entry that can be told from no hit at all.
class HealthProbe : public eng::Behaviour, public IHealth {
public:
    std::vector<DamageInfo> hits;
    void OnDamage(const DamageInfo& info) override { hits.push_back(info); }
};

using ExplosionTest = eng::test::EngineTest;

TEST_F(ExplosionTest, DamageFallsWithTheSquareOfTheDistanceAndThePushIsFlat) {
    eng::Physics::SetGravity({0, 0, 0});
    struct Case {
        eng::Vec3 at;
        float damage;  // of effectDamage 10 with radius 5
    };
    // The damage is 10 * (1 - d² / 25). At (3, 4, 0) d is 5 and nothing is left, at (0, 3, 0) it
    // is 10 * (1 - 9 / 25) = 6.4, and at 2.5 it is 10 * (1 - 0.25) = 7.5.
    const Case cases[] = {{{0, 0, 0}, 10.0f}, {{3, 4, 0}, 0.0f}, {{0, 3, 0}, 6.4f}, {{2.5f, 0, 0}, 7.5f}};
    for (const Case& c : cases) {
        eng::GameObject& target = eng::GameObject::Create("Droid");
        target.transform().SetPosition(c.at);
        target.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
        auto& body = target.AddComponent<eng::Rigidbody>();
        auto& probe = target.AddComponent<HealthProbe>();
        eng::GameObject& blast = eng::GameObject::Create("Blast");
        // The explosion goes off when its object is shown, so the object stays hidden until
        // radius, damage and force are set.
        blast.SetActive(false);
        auto& explosion = blast.AddComponent<Explosion>();
        explosion.effectRadius = 5.0f;
        explosion.effectDamage = 10.0f;
        explosion.effectForce = 2.0f;
        blast.SetActive(true);

        ASSERT_EQ(probe.hits.size(), 1u) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(probe.hits[0].amount, c.damage, 1e-4f);
        EXPECT_EQ(probe.hits[0].type, DamageType::Explosion);
        EXPECT_EQ(probe.hits[0].direction, eng::Vec3(0, 0, -1));
        Tick();
        const float f = c.damage / 10.0f;
        // The push is the force times the falloff times the unnormalized x offset: at (2.5, 0, 0)
        // that is 2 * 0.75 * 2.5 = 3.75. The target at (0, 3, 0) has just a vertical offset and so
        // stays at rest.
        EXPECT_NEAR(body.velocity().x, 2.0f * f * c.at.x, 1e-3f);
        EXPECT_NEAR(body.velocity().y, 0.0f, 1e-4f) << "never lifts";
        // Both go at once, so the next blast finds its own target alone.
        eng::DestroyImmediate(target);
        eng::DestroyImmediate(blast);
    }
}

TEST_F(ExplosionTest, TriggersAndOtherLayersAreLeftAlone) {
    eng::GameObject& trigger = eng::GameObject::Create("Sensor");
    // Both targets stay at the origin, the centre of the blast, where damage is highest. Empty
    // records can therefore come only from the trigger flag and the layer mask.
    trigger.AddComponent<eng::SphereCollider>().SetTrigger(true);
    auto& sensed = trigger.AddComponent<HealthProbe>();
    eng::GameObject& other = eng::GameObject::Create("Other");
    other.layer = 9;
    other.AddComponent<eng::SphereCollider>();
    auto& masked = other.AddComponent<HealthProbe>();
    eng::GameObject& blast = eng::GameObject::Create("Blast");
    blast.SetActive(false);
    blast.AddComponent<Explosion>().effectLayers = eng::Physics::AllBut(9);
    blast.SetActive(true);
    EXPECT_TRUE(sensed.hits.empty());
    EXPECT_TRUE(masked.hits.empty());
}

}  // namespace
}  // namespace game::test
