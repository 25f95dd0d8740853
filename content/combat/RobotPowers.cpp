/*
 * Assembles a robot's power gear in one pass: it adds the components, builds the effects, camera
 * and volumes they refer to, and writes those references into their fields. Attach points are
 * looked up by path in the finished rig, so the body has to exist first. The close camera, tornado
 * and kick volume are built as children of the rig and left inactive, so they move with the robot
 * and wait to be switched on. Each call adds fresh components and children, so equip a robot once.
 */
#include "content/combat/RobotPowers.h"

#include "content/bodies/RobotRig.h"
#include "content/combat/AuraRings.h"
#include "content/city/Layers.h"
#include "content/combat/HideAfterShow.h"
#include "content/combat/PowerClips.h"
#include "content/combat/PowerEffects.h"
#include "content/sounds/SoundBank.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Kick.h"
#include "game/combat/PowerEffectEvents.h"
#include "game/combat/PowersHandler.h"
#include "game/combat/Tornado.h"
#include "game/combat/playLightingAura.h"
#include "game/levelflow/MainManager.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

namespace content {
namespace {

// Falls back to the robot's own transform when the path is missing, so if the check lets execution
// continue, the effects hang from the root instead of a null being dereferenced.
eng::Transform& Find(eng::GameObject& robot, const char* path) {
    eng::Transform* t = robot.transform().Find(path);
    ENG_CHECK(t, "the robot rig lacks the attach point \"{}\" the powers use; build the robot with MakeRobot", path);
    return t ? *t : robot.transform();
}

/// A full-screen dim that lets taps through, shown while a power plays.
eng::GameObject& FadePanel() {
    eng::Canvas& canvas = eng::CreateCanvas("PowerFadeCanvas", 4);
    eng::Image& dim = eng::CreateImage("fadePanel", canvas.transform(), {0.02f, 0.02f, 0.08f, 0.28f});
    dim.raycastTarget = false;
    dim.GetComponent<eng::RectTransform>()->StretchToParent();
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

}  // namespace

game::PowersHandler& EquipRobotPowers(eng::GameObject& robot, game::MainManager& mm, character::FollowCamera* camera) {
    const SoundBank& sounds = SoundBank::Get();
    if (auto* anim = robot.GetComponent<eng::Animator>()) anim->SetController(PowerClips::RobotController());
    auto* source = robot.GetComponent<eng::AudioSource>();
    if (!source) {
        source = &robot.AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
    }
    // A panel that is already set is kept, so equipping another robot with the same manager does
    // not stack a second canvas.
    if (!mm.fadePanel) mm.fadePanel = FadePanel();

    auto& powers = robot.AddComponent<game::PowersHandler>();
    powers.isRobot = true;
    powers.powerClips = {sounds.Clip(SoundBank::kWhoosh), sounds.Clip(SoundBank::kLaser)};
    eng::Transform& hammer = Find(robot, RobotRig::kHammer);
    eng::Transform& rightHand = Find(robot, RobotRig::kRightHand);
    powers.MagnetPos = Find(robot, RobotRig::kMagnet);
    powers.electricSparksVfx = PowerEffects::Looping("Sparks", rightHand);
    powers.swurlParticlesVfx = PowerEffects::Looping("Swirl", robot.transform(), {0, 1.5f, 0});
    powers.PowerParticles = {PowerEffects::Looping("HammerGlow", hammer), PowerEffects::Looping("HammerGlow", hammer, {0, 0.4f, 0})};
    // HammerImpact yields a prefab, with no parent given here, while Looping above builds a live
    // object that already hangs from its attach point.
    powers.HitParticles = PowerEffects::HammerImpact();
    powers.superKickParticles = PowerEffects::SlamBurst();
    powers.EnemyParticles = PowerEffects::LiftGlow();
    powers.landingParticle = PowerEffects::LandingDust(robot.transform());

    // The second hammer's close camera: low, to the side, looking at the robot's chest.
    eng::GameObject& close = eng::GameObject::Create("PowerCamera", robot.transform());
    close.transform().SetLocalPosition({4.5f, 3.0f, 6.0f});
    // The aim is worked out from the camera's current place, so the position has to be set first.
    // On an upright, unscaled robot the camera sits 7.5 m away horizontally (legs of 4.5 and 6.0)
    // and 0.5 m above the chest point.
    close.transform().LookAt(robot.transform().position() + eng::Vec3{0, 2.5f, 0});
    eng::Camera& cam = close.AddComponent<eng::Camera>();
    cam.depth = 5;
    close.SetActive(false);
    powers.PowerCamera = close;
    // Without a follow camera the handler's reference is left unset.
    if (camera) powers._thirdPersonCamera = *camera;
    powers._thirdPersonController = robot.GetComponent<character::ThirdPersonController>();

    // The spin's tornado, carried by the robot; the spin's events raise and release it.
    eng::GameObject& twister = eng::GameObject::Create("Tornado", robot.transform());
    twister.layer = Layers::Effect;
    auto& volume = twister.AddComponent<eng::SphereCollider>();
    volume.SetRadius(7.0f);
    volume.SetCenter({0, 2, 0});
    volume.SetTrigger(true);
    auto& tornado = twister.AddComponent<game::Tornado>();
    tornado._collider = volume;
    // The funnel is switched on in itself while its parent is switched off below, so activating
    // the tornado object alone brings up both the volume and the visible funnel.
    PowerEffects::Looping("Funnel", twister.transform()).SetActive(true);
    twister.SetActive(false);
    powers.tornado = tornado;

    // The kick volume on the right foot, shown by the jump attack's kicking frames.
    eng::GameObject& kickVolume = eng::GameObject::Create("KickVolume", Find(robot, RobotRig::kRightFoot));
    // The shot masks leave out the Player layer, so the robot's own rounds pass through this
    // volume.
    kickVolume.layer = Layers::Player;
    kickVolume.AddComponent<eng::SphereCollider>().SetRadius(2.0f);
    kickVolume.AddComponent<game::Kick>();
    kickVolume.SetActive(false);

    auto& events = robot.AddComponent<game::PowerEffectEvents>();
    events.Effect = PowerEffects::Looping("HammerGlow", robot.transform());
    events.Effect->AddComponent<HideAfterShow>();  // its copies fade out after the throw
    events.AttachPoint = rightHand;
    events.CharacterEffect = PowerEffects::Looping("Aura", robot.transform(), {0, 2, 0});
    events.CharacterAttachPoint = Find(robot, RobotRig::kTorso);
    events.CharacterEffect2 = PowerEffects::Looping("Sparks", robot.transform(), {0, 1, 0});
    events.CharacterAttachPoint2 = Find(robot, RobotRig::kPelvis);
    events.jumpEffect = PowerEffects::SlamBurst();
    events.particleWave = PowerEffects::ShockWave(robot.transform());
    // The fire ball's blast lands ahead of the robot; the glow copy of ActivateEffect stays in the hand.
    events.JudgementSword = PowerEffects::FireBallBlast(robot.transform());

    auto& aura = robot.AddComponent<game::playLightingAura>();
    // This is a second aura instance, separate from CharacterEffect above, so showing or hiding
    // one leaves the other alone. The rings are added to this one.
    aura.aura = PowerEffects::Looping("Aura", robot.transform(), {0, 2, 0});
    AddAuraRings(*aura.aura);
    return powers;
}

}  // namespace content
