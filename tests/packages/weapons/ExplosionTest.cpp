// A blast damages each receiver once, less the farther it stands, nothing beyond its radius, and
// throws loose bodies away from its centre.
#include "packages/weapons/Explosion.h"
#include "WeaponsTestScene.h"
#include "support/EngineFixture.h"

namespace weapons::test {
namespace {

using Explosions = eng::test::EngineTest;

TEST_F(Explosions, DamageFallsOffWithDistanceAndLooseBodiesAreThrownAway) {
    struct Standing {
        const char* name;
        float x;       // centre of a 1 m box; its near face is 0.5 m closer
        int expected;  // 100 points at the centre, 0 at 10 m
    };
    const Standing row[] = {{"Near", 0.5f, 100}, {"Mid", 5.5f, 50}, {"Far", 8.0f, 25}, {"Out", 12.0f, 0}};
    std::vector<DamageLog*> logs;
    for (const Standing& s : row) logs.push_back(&Box(s.name, {s.x, 0, 0}, {1, 1, 1}).AddComponent<DamageLog>());

    // One body with two colliders in reach takes one share, from its nearer part.
    eng::GameObject& crate = eng::GameObject::Create("Crate");
    crate.transform().SetPosition({0, 0, -3.5f});
    auto& body = crate.AddComponent<eng::Rigidbody>();
    body.SetMass(10);
    body.SetUseGravity(false);
    auto& crateLog = crate.AddComponent<DamageLog>();
    Box("Front", {0, 0, -3.5f}, {1, 1, 1}, 0.0f, &crate.transform());
    Box("Back", {0, 0, -5.5f}, {1, 1, 1}, 0.0f, &crate.transform());
    Tick();

    eng::GameObject& blast = eng::GameObject::Create("Blast");
    blast.SetActive(false);
    auto& ex = blast.AddComponent<Explosion>();
    ex.radius = 10.0f;
    ex.damage = 100;
    blast.SetActive(true);  // blows up as it is shown, at the origin
    Tick(5);
    EXPECT_EQ(ex.Explode(), 4) << "a second blast reaches Near, Mid, Far and the crate again";

    for (size_t i = 0; i < std::size(row); ++i) {
        SCOPED_TRACE(row[i].name);
        EXPECT_EQ(logs[i]->packs.empty() ? 0 : logs[i]->packs[0].Damage, row[i].expected);
        EXPECT_LE(logs[i]->packs.size(), 2u);
    }
    ASSERT_EQ(crateLog.packs.size(), 2u) << "two colliders, one receiver, one pack a blast";
    EXPECT_EQ(crateLog.packs[0].Damage, 70) << "measured to the nearer collider, 3 m away";
    EXPECT_LT(body.velocity().z, -0.5f) << "the crate flies away from the blast";
}

}  // namespace
}  // namespace weapons::test
