#include "content/combat/RobotWeapons.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/HideAfterShow.h"
#include "content/combat/NitroRefill.h"
#include "content/combat/SparkStreams.h"
#include "content/combat/WeaponHudBits.h"
#include "content/combat/WeaponLooks.h"
#include "content/sounds/SoundBank.h"
#include "content/uikit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/AimAssist.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/InventoryGun.h"
#include "game/combat/LaserScript.h"
#include "game/combat/Pick.h"
#include "game/combat/PlayerParticleCollision.h"
#include "game/combat/PowersHandler.h"
#include "game/combat/WeaponSelectorTPS.h"
#include "game/levelflow/MainManager.h"
#include "packages/character/Inventory.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchControls.h"
#include "packages/weapons/WeaponController.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec3;
using namespace UiKit;

constexpr Vec3 kGunMount{0.95f, 2.3f, 1.1f};      // in front of the right shoulder: rounds fly level
constexpr Vec3 kMiniGunMount{-0.95f, 2.3f, 1.0f}; // the left shoulder, so both guns show
constexpr Vec3 kCarHold{0, 6.2f, 0.6f};           // a held car rides above the head
constexpr Vec3 kEnemyHold{0, 3.2f, 3.2f};         // a held robot hangs in front of the chest
constexpr float kLaserLength = 120.0f;
constexpr float kRoundLifetime = 1.2f;            // seconds a round flies

/// Rounds go through effects, pickups and the player's own bodies.
constexpr uint32_t kShotMask = ~(Layers::Mask(Layers::Effect) | Layers::Mask(Layers::Pickup) |
                                 Layers::Mask(Layers::Player) | Layers::Mask(Layers::IgnoreRaycast));

weapons::Weapon WeaponOf(const RobotWeaponDef& def, eng::Transform& muzzle, eng::GameObject& flash) {
    weapons::Weapon w;
    w.name = def.name;
    w.fireRate = def.fireRate;
    w.damage = def.damage;
    w.spread = def.spread;
    w.bullet = WeaponLooks::Tracer(std::string(def.name) + "Round", def.color, def.speed, def.damage, 0.45f,
                                      kRoundLifetime);
    // Enough rounds for a full second and a bit of fire: the pool never has to reuse a live one.
    w.poolSize = static_cast<int>(def.fireRate * kRoundLifetime) + 6;
    w.muzzle = muzzle;
    w.flash = flash;
    w.fireSound = SoundBank::Get().Clip(SoundBank::kGunshot);
    return w;
}

/// An inventory item: the gun body, its flash and the controller the inventory fires.
eng::Prefab GunPrefab(const RobotWeaponDef& def) {
    return {def.name, [def]() -> eng::GameObject& {
                eng::GameObject& root = eng::GameObject::Create(def.name);
                eng::GameObject& body = WeaponLooks::GunBody("Body", root.transform(), def.length, 0.16f, def.color);
                eng::Transform& muzzle = *body.transform().Find("Muzzle");
                eng::GameObject& flash = WeaponLooks::MuzzleFlash(muzzle, def.color, 0.9f);
                auto& gun = root.AddComponent<weapons::WeaponController>();
                gun.weapons.push_back(WeaponOf(def, muzzle, flash));
                gun.hitMask = kShotMask;
                root.AddComponent<game::InventoryGun>();
                return root;
            }};
}

/// Turns `gun` toward an enemy robot a little off the robot's facing.
void Aimed(eng::GameObject& gun, eng::GameObject& robot) {
    auto& aim = gun.AddComponent<game::AimAssist>();
    aim.body = robot.transform();
    aim.targetMask = Layers::Mask(Layers::Enemy);
}

/// The mini gun: two spinning barrel clusters on a mount, firing while FIRE is held.
void BuildMiniGun(eng::GameObject& robot, game::PowersHandler& powers) {
    static const eng::MeshPtr barrels = [] {
        eng::MeshBuilder b;
        for (int i = 0; i < 6; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 6.0f;
            b.Cylinder(0.07f, 1.6f, Color{0.3f, 0.3f, 0.33f}, eng::Pose({std::cos(a) * 0.18f, std::sin(a) * 0.18f, 0.8f}, {90, 0, 0}), 8);
        }
        b.Cylinder(0.3f, 0.25f, Color{0.85f, 0.6f, 0.1f}, eng::Pose({0, 0, 1.4f}, {90, 0, 0}), 12);
        return b.Build("MiniGunBarrels");
    }();
    static const eng::MeshPtr housing =
        eng::MeshBuilder().RoundedBox({1.3f, 0.6f, 0.9f}, 0.12f, Color{0.2f, 0.22f, 0.25f}).Build("MiniGunHousing");
    auto steel = eng::Material::Create(Color::White(), "MiniGun");
    eng::GameObject& gun = eng::GameObject::Create("MiniGun", robot.transform());
    gun.transform().SetLocalPosition(kMiniGunMount);
    BodyKit::Part("Housing", gun.transform(), housing, {steel});
    eng::GameObject& right = BodyKit::Part("playerMiniGunRight", gun.transform(), barrels, {steel}, {0.32f, 0, 0.2f});
    eng::GameObject& left = BodyKit::Part("playerMiniGunLeft", gun.transform(), barrels, {steel}, {-0.32f, 0, 0.2f});
    eng::GameObject& muzzle = BodyKit::Point("Muzzle", gun.transform(), {0, 0, 2.0f});
    eng::GameObject& flash = WeaponLooks::MuzzleFlash(muzzle.transform(), {1, 0.85f, 0.3f}, 1.3f);
    // Hot sparks fly with the rounds while it fires; those that strike an enemy car wear it down.
    SparkStream(muzzle.transform(), {1, 0.75f, 0.25f, 1}, 90.0f, 60.0f, kShotMask, &flash)
        .AddComponent<game::PlayerParticleCollision>();
    auto& controller = gun.AddComponent<weapons::WeaponController>();
    const RobotWeaponDef def{-1, "MiniGun", 16.0f, 30, 2.5f, 140.0f, {1, 0.85f, 0.3f}, 2.0f};
    weapons::Weapon w = WeaponOf(def, muzzle.transform(), flash);
    w.fireSound = {};  // the loop of MainManager's mini-gun sound plays instead
    controller.weapons.push_back(w);
    controller.fireButton = "Fire1";
    controller.owner = robot;
    controller.hitMask = kShotMask;
    Aimed(gun, robot);
    gun.SetActive(false);
    powers.miniGun = gun;
    powers.playerMiniGunRight = right;
    powers.playerMiniGunLeft = left;
}

/// A grab volume in front of the robot that carries what it takes at the hold point.
game::Pick& GrabVolume(eng::GameObject& robot, const char* name, int target, const Vec3& hold) {
    eng::GameObject& hand = eng::GameObject::Create(name, robot.transform());
    hand.transform().SetLocalPosition(hold);
    eng::GameObject& pose = eng::GameObject::Create("pos", hand.transform());
    auto& box = hand.AddComponent<eng::BoxCollider>();
    // From the feet to above the head, reaching three and a half metres out in front.
    box.SetSize({4.5f, 6.0f, 4.5f});
    box.SetCenter(Vec3{0, 3.0f, 3.0f} - hold);
    box.SetTrigger(true);
    auto& pick = hand.AddComponent<game::Pick>();
    pick.pick = box;
    pick.TargetItem = target;
    pick.pos = pose.transform();
    return pick;
}

/// The HUD pieces: the upgrade notice, the pickup notices and the mini gun's timer bar.
void BuildNotices(game::MainManager& mm, game::PowersHandler& powers) {
    const SoundBank& sounds = SoundBank::Get();
    eng::Canvas& canvas = eng::CreateCanvas("PickupCanvas", 11);
    auto notice = [&](const char* name, const std::string& text, const Color& color, float y, const char* clip,
                      float seconds) -> eng::GameObject& {
        eng::Image& card = Rounded(name, canvas.transform(), kPanel, {0.5f, 0.7f}, {520, 90}, {0, y});
        card.raycastTarget = false;
        Caption("Text", card.transform(), text, 48, color);
        auto& source = card.gameObject().AddComponent<eng::AudioSource>();
        source.clip = sounds.Clip(clip);
        source.playOnAwake = true;
        card.gameObject().AddComponent<HideAfterShow>().seconds = seconds;
        card.gameObject().SetActive(false);
        return card.gameObject();
    };
    mm.coins = notice("CoinNotice", "+100 COINS", {1, 0.82f, 0.2f, 1}, 0, SoundBank::kCoin, 1.0f);
    mm.diamonds = notice("DiamondNotice", "+5 DIAMONDS", {0.45f, 0.85f, 1, 1}, -100, SoundBank::kDiamond, 1.2f);
    eng::GameObject& upgrade = notice("gunUpgrade", "MINI GUN! 15 s", kOrange, 110, SoundBank::kPowerUp, 2.0f);
    mm.gunUpgrade = upgrade;

    eng::GameObject& loop = eng::GameObject::Create("MiniGunSound", mm.Robot->transform());
    auto& sound = loop.AddComponent<eng::AudioSource>();
    sound.clip = sounds.Clip(SoundBank::kMiniGun);
    sound.loop = true;
    sound.playOnAwake = false;
    mm.miniGunSound = sound;

    if (!mm.robotCanvas) return;
    eng::Image& bar = Rounded("gunBar", mm.robotCanvas->transform(), kPanel, {0.5f, 1}, {420, 34}, {0, -190});
    bar.raycastTarget = false;
    eng::Image& fill = eng::CreateImage("Fill", bar.transform(), kOrange);
    fill.raycastTarget = false;
    fill.type = eng::ImageType::Filled;
    fill.GetComponent<eng::RectTransform>()->StretchToParent();
    Caption("Label", bar.transform(), "MINI GUN", 24);
    fill.gameObject().AddComponent<DrainingBar>().seconds = game::PowersHandler::kMiniGunSeconds;
    bar.gameObject().SetActive(false);
    powers.gunBar = bar.gameObject();
}

}  // namespace

const std::vector<RobotWeaponDef>& RobotWeaponDefs() {
    static const std::vector<RobotWeaponDef> defs{
        {0, "BLASTER", 6.0f, 25, 0.5f, 110.0f, {0.3f, 0.9f, 1.0f, 1}, 1.3f},
        {1, "RIFLE", 10.0f, 15, 1.0f, 150.0f, {1.0f, 0.95f, 0.4f, 1}, 1.8f},
        {2, "SCATTER", 3.0f, 34, 5.0f, 100.0f, {1.0f, 0.5f, 0.2f, 1}, 1.1f},
        {3, "PLASMA", 2.5f, 70, 0.0f, 70.0f, {0.9f, 0.3f, 1.0f, 1}, 1.5f},
        {4, "CANNON", 1.2f, 160, 0.0f, 90.0f, {1.0f, 0.3f, 0.15f, 1}, 2.0f},
        {5, "ION", 8.0f, 28, 0.5f, 130.0f, {0.4f, 1.0f, 0.5f, 1}, 1.6f},
    };
    return defs;
}

void EquipRobotWeapons(game::MainManager& mm, game::PowersHandler& powers) {
    // The car and the buses collect coins, diamonds and ramp pay as they drive through.
    std::vector<eng::Ref<eng::GameObject>> vehicles = mm.Bus;
    vehicles.push_back(mm.CarTwo);
    for (auto& v : vehicles)
        if (v && !v->GetComponent<game::PowersHandler>()) v->AddComponent<game::PowersHandler>().isCar = true;
    BuildNitroRefill(mm);
    if (!mm.Robot) return;
    eng::GameObject& robot = *mm.Robot;

    // The inventory guns and the buttons that step through them.
    eng::GameObject& mount = eng::GameObject::Create("WeaponMount", robot.transform());
    mount.transform().SetLocalPosition(kGunMount);
    Aimed(mount, robot);
    auto& inventory = robot.AddComponent<character::Inventory>();
    inventory.equipPoint = mount.transform();
    auto& selector = robot.AddComponent<game::WeaponSelectorTPS>();
    std::vector<std::string> names;
    for (const RobotWeaponDef& def : RobotWeaponDefs()) {
        inventory.itemList.push_back({def.number, def.name, GunPrefab(def)});
        selector.weaponID.push_back(def.number);
        names.emplace_back(def.name);
    }
    auto& equip = robot.AddComponent<game::EquipWeapon>();
    selector.equipWeapon = equip;

    BuildMiniGun(robot, powers);

    // The laser: the beam from the chest, burning enemy cars while LASER is held.
    eng::GameObject& chest = BodyKit::Point("LaserOrigin", robot.transform(), {0, game::LaserScript::kHeight, 1.2f});
    auto& laser = robot.AddComponent<game::LaserScript>();
    laser.laser = WeaponLooks::LaserBeam(chest.transform(), kLaserLength);
    laser.effect = WeaponLooks::Burn();

    powers.CarParent = GrabVolume(robot, "CarParent", game::Pick::kVehicle, kCarHold);
    powers.RoboParent = GrabVolume(robot, "RoboParent", game::Pick::kEnemy, kEnemyHold);

    BuildNotices(mm, powers);
    if (!mm.robotCanvas) return;
    eng::Transform* controls = mm.robotCanvas->transform().Find("Controls");
    eng::Transform& parent = controls ? *controls : mm.robotCanvas->transform();

    eng::Ref<game::WeaponSelectorTPS> sel = selector;
    eng::Image& strip = Rounded("WeaponStrip", parent, kPanel, {1, 1}, {380, 80}, {-230, -345});  // a gap above HELI and CAR
    Action("PrevWeapon", strip.transform(), "<", kOrange, {0, 0.5f}, {70, 70}, {40, 0}, [sel] {
        if (sel) sel->PreviousWeapon();
    });
    Action("NextWeapon", strip.transform(), ">", kOrange, {1, 0.5f}, {70, 70}, {-40, 0}, [sel] {
        if (sel) sel->NextWeapon();
    });
    eng::Text& label = LabelAt("WeaponName", strip.transform(), "", 32, Color::White(), {0.5f, 0.5f}, {220, 60}, {0, 0});
    auto& naming = label.gameObject().AddComponent<WeaponLabel>();
    naming.selector = selector;
    naming.names = names;

    // LASER holds "Fire2" (right mouse button, left Alt); the relay turns its edges into fire / NoFire.
    // Left of FIRE and above JUMP, pinned from the corner like them (clear of SHIP at 16:9).
    touch::CreateButton(parent, "Fire2", "LASER", {0.765f, 0.34f}, 125)
        .GetComponent<eng::RectTransform>()
        ->PinTo({1, 0}, {125, 125}, {-422, 250});
    eng::Ref<game::LaserScript> beam = laser;
    auto& laserRelay = laser.gameObject().AddComponent<ButtonRelay>();
    laserRelay.button = "Fire2";
    laserRelay.onPress = [beam] { if (beam) beam->fire(); };
    laserRelay.onRelease = [beam] { if (beam) beam->NoFire(); };

    // The mini gun's loop plays while FIRE is held with the gun out.
    eng::Ref<game::PowersHandler> owner = powers;
    auto& soundRelay = powers.miniGun->AddComponent<ButtonRelay>();
    soundRelay.button = "Fire1";
    soundRelay.onPress = [] { if (auto* m = game::MainManager::instance) m->PlayAudio(1); };
    soundRelay.onRelease = [] { if (auto* m = game::MainManager::instance) m->PlayAudio(0); };

    // GRAB opens both hands; pressed again it throws what they hold.
    Action("GrabButton", parent, "GRAB", kOrange, {1, 0.5f}, {170, 90}, {-110, -160}, [owner] {
        if (!owner) return;
        const bool open = owner->CarParent && owner->CarParent->enabled();
        owner->___Pick(open ? 0 : 1);
    });
}

}  // namespace content
