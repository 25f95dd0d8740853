// Shots reach what they hit as "ApplyDamage" with the shooter's pack, whether the round is a
// pooled bullet or a hit-scan ray, and whether the receiver sits on the hit collider or on the
// body above it; rate and ammo limit how many shots go out.
#include "engine/input/Input.h"
#include "packages/weapons/Bullet.h"
#include "packages/weapons/WeaponController.h"
#include "WeaponsTestScene.h"
#include "support/EngineFixture.h"

namespace weapons::test {
namespace {

using Weapons = eng::test::EngineTest;

eng::Prefab BulletPrefab() {
    return {"TestBullet", [] () -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("TestBullet");
                go.AddComponent<Bullet>().speed = 80.0f;
                return go;
            }};
}

struct ShotCase {
    const char* name;
    bool bullet;           // else hit-scan
    bool receiverOnBody;   // the receiver sits on the body's root, the collider on a child part
};

class ShotReachesReceiver : public Weapons, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotReachesReceiver, WithTheWeaponsDamageAndTheShooterAsOwner) {
    const ShotCase c = GetParam();
    eng::GameObject& shooter = eng::GameObject::Create("Shooter");
    eng::GameObject& muzzle = eng::GameObject::Create("Muzzle", shooter.transform());
    muzzle.transform().SetLocalPosition({0, 1, 1});
    Box("ShooterBody", {0, 1, 0}, {1, 1, 1}, 0.0f, &shooter.transform());  // must not stop its own shots

    DamageLog* log = nullptr;
    if (c.receiverOnBody) {
        eng::GameObject& target = eng::GameObject::Create("Target");
        target.transform().SetPosition({0, 1, 20});
        target.AddComponent<eng::Rigidbody>().SetKinematic(true);
        log = &target.AddComponent<DamageLog>();
        Box("Plate", {0, 1, 20}, {2, 2, 0.2f}, 0.0f, &target.transform());
    } else {
        log = &Box("Target", {0, 1, 20}, {2, 2, 0.2f}).AddComponent<DamageLog>();
    }

    auto& gun = shooter.AddComponent<WeaponController>();
    Weapon w;
    w.damage = 25;
    w.muzzle = &muzzle.transform();
    if (c.bullet) w.bullet = BulletPrefab();
    gun.weapons.push_back(w);
    Tick();
    ASSERT_TRUE(gun.Fire());
    RunFor(0.5);

    ASSERT_EQ(log->packs.size(), 1u) << "one shot, one pack";
    EXPECT_EQ(log->packs[0].Damage, 25);
    EXPECT_EQ(log->packs[0].Owner.get(), &shooter);
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotReachesReceiver,
                         ::testing::Values(ShotCase{"BulletOnCollider", true, false}, ShotCase{"BulletOnBody", true, true},
                                           ShotCase{"RayOnCollider", false, false}, ShotCase{"RayOnBody", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weapons, FireRateAndAmmoLimitTheShots) {
    eng::GameObject& shooter = eng::GameObject::Create("Shooter");
    auto& gun = shooter.AddComponent<WeaponController>();
    Weapon fast;
    fast.fireRate = 10.0f;
    Weapon limited;
    limited.fireRate = 100.0f;
    limited.ammo = 3;
    gun.weapons = {fast, limited};
    gun.fireButton = "Fire1";
    Tick();

    eng::Input::PressMouseButton(0);
    RunFor(1.0);
    eng::Input::ReleaseMouseButton(0);
    Tick();
    EXPECT_NEAR(gun.shotsFired(), 10, 1) << "10 shots a second while the button is held";

    gun.SelectWeapon(1);
    int fired = 0;
    for (int i = 0; i < 20; ++i) {
        fired += gun.Fire() ? 1 : 0;
        Tick();
    }
    EXPECT_EQ(fired, 3) << "the magazine holds three";
    gun.SelectWeapon(5);
    EXPECT_EQ(gun.currentWeapon, 1) << "an unknown weapon is refused";
}

}  // namespace
}  // namespace weapons::test
