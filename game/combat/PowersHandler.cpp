/*
 * Runs a power in two stages: a start call sets the animation trigger, picks the sound and shows
 * effects, and later calls made by name through Ops do the pulling, kicking, damage and clean-up.
 * currentPower links the stages, since PlayAudio reads what TriggerSuperPower stored. The spin and
 * the fly hit end on a timer through OnCompleteSuperKick, while the hammers' glows and close
 * camera last until HammerPowerCollider. Targets come from physics queries and are reached through
 * components or messages. Camera changes save no earlier view, so landing writes the normal
 * constants back.
 */
#include "game/combat/PowersHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/behaviours/Show.h"
#include "game/combat/Tornado.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/TranslateTowardsRobot.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/SkyDiveManager.h"
#include "packages/character/AIMelee.h"
#include "packages/character/AIShooter.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

namespace game {
namespace {

constexpr float kNormalDistance = 7.73f, kNormalHeight = 5.36f;  // the robot's everyday camera
constexpr float kSprintDistance = 9.0f;
constexpr float kJumpDistance = 10.0f, kJumpHeight = 9.0f;

/// The first receiver of the pull: a fresh one is added per run, the flag goes on the oldest.
/// The oldest may be the kick receiver an enemy robot is built with, which has no point yet.
TranslateTowardsRobot& AddPull(eng::GameObject& target, eng::Transform& to) {
    target.AddComponent<TranslateTowardsRobot>().TargetPos = to;
    // On a target that had no receiver, this finds the one just added, so its point is already set
    // and the test below changes nothing.
    TranslateTowardsRobot& first = *target.GetComponent<TranslateTowardsRobot>();
    if (!first.TargetPos) first.TargetPos = to;
    return first;
}

/// "AIVehicle" always; "Enemy" only with a rigid body. Everything else is left alone.
bool IsMagnetTarget(const eng::Collider& c) {
    if (c.CompareTag("AIVehicle")) return true;
    return c.CompareTag("Enemy") && c.attachedRigidbody();
}

}  // namespace

const eng::OpTable& PowersHandler::Ops() const {
    // Built once, on the first call, and shared by all handlers. SuperSpinCollider is entered with
    // and without an int, and the casts are needed to choose the overload; the two do different
    // work.
    static const eng::OpTable table{
        eng::Op<std::string>("TriggerSuperPower", &PowersHandler::TriggerSuperPower),
        eng::Op("TriggerSuperKick", &PowersHandler::TriggerSuperKick),
        eng::Op<float>("stopVfxAndFadePanel", &PowersHandler::stopVfxAndFadePanel),
        eng::Op("OnCompleteSuperKick", &PowersHandler::OnCompleteSuperKick),
        eng::Op("PlayAudio", &PowersHandler::PlayAudio),
        eng::Op("StopAudio", &PowersHandler::StopAudio),
        eng::Op("hammerMagnet", &PowersHandler::hammerMagnet),
        eng::Op("hammerMagnet_up", &PowersHandler::hammerMagnet_up),
        eng::Op("HammerPowerCollider", &PowersHandler::HammerPowerCollider),
        eng::Op<int>("SuperSpinCollider", static_cast<void (PowersHandler::*)(int)>(&PowersHandler::SuperSpinCollider)),
        eng::Op("SuperSpinCollider", static_cast<void (PowersHandler::*)()>(&PowersHandler::SuperSpinCollider)),
        eng::Op("SuperJumpCollider", &PowersHandler::SuperJumpCollider),
        eng::Op("SuperKickCollider", &PowersHandler::SuperKickCollider),
        eng::Op("EnableIsPerformingPower", &PowersHandler::EnableIsPerformingPower),
        eng::Op("DisableIsPerformingPower", &PowersHandler::DisableIsPerformingPower),
        eng::Op("DisableControlsOnJump", &PowersHandler::DisableControlsOnJump),
        eng::Op("EnableControlsOnJump", &PowersHandler::EnableControlsOnJump),
        eng::Op("ChangeCameraOnJump", &PowersHandler::ChangeCameraOnJump),
        eng::Op("ChangeCameraOnSprintStart", &PowersHandler::ChangeCameraOnSprintStart),
        eng::Op("ChangeCameraOnSprintFinish", &PowersHandler::ChangeCameraOnSprintFinish),
        eng::Op("DisableCustomObjects", &PowersHandler::DisableCustomObjects),
        eng::Op("OnEnterClimbMode", &PowersHandler::OnEnterClimbMode),
        eng::Op("OnExitClimbMode", &PowersHandler::OnExitClimbMode),
        eng::Op("OnSkyDiveLand", &PowersHandler::OnSkyDiveLand),
        eng::Op("OnHoverboardJumpCompleteEvent", &PowersHandler::OnHoverboardJumpCompleteEvent),
        eng::Op("Open", &PowersHandler::Open),
        eng::Op("Close", &PowersHandler::Close),
        eng::Op("hideGun", &PowersHandler::hideGun),
        eng::Op("RotateMiniGun", &PowersHandler::RotateMiniGun),
        eng::Op("RewardHealth", &PowersHandler::RewardHealth),
        eng::Op("ShowRewardedIntersitialForHealth", &PowersHandler::ShowRewardedIntersitialForHealth),
        eng::Op("ShowNitroFillButton", &PowersHandler::ShowNitroFillButton),
        eng::Op("HideNitroFillButton", &PowersHandler::HideNitroFillButton),
        eng::Op("FillUpNitro", &PowersHandler::FillUpNitro),
        eng::Op("ShowRewardedInterstitialPopupForNitroFill", &PowersHandler::ShowRewardedInterstitialPopupForNitroFill),
        eng::Op("OnCancelNitroPopupClick", &PowersHandler::OnCancelNitroPopupClick),
        eng::Op("GiveNitroFillReward", &PowersHandler::GiveNitroFillReward),
        eng::Op<int>("___Pick", &PowersHandler::___Pick),
    };
    return table;
}

// The engine keeps routines running through a disable; a disabled handler must not end a power later.
// A body hidden mid-power (a transformation) never plays the clip's closing event, so the power
// ends here: otherwise portals, boards and the teleport refuse the robot until its next power.
void PowersHandler::OnDisable() {
    StopAllCoroutines();
    isPerformingPower = false;
}

eng::Animator* PowersHandler::OwnAnimator() const { return GetComponent<eng::Animator>(); }

void PowersHandler::ShowFadePanel(bool show) const {
    // Without a MainManager instance the panel is simply skipped and the power still runs.
    if (MainManager* mm = MainManager::instance) Show(mm->fadePanel, show);
}

eng::GameObject* PowersHandler::Glow(size_t i) const {
    // An index past the end and an empty slot are treated alike, so callers must test the result
    // before using it.
    if (i < PowerParticles.size() && PowerParticles[i]) return PowerParticles[i].get();
    eng::Log::Error("PowersHandler on {}: PowerParticles has no element {}; give the robot its two hammer glows",
                    gameObject().path(), i);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Starts and ends

void PowersHandler::TriggerSuperPower(const std::string& triggerName) {
    // The trigger is set before the name is compared. A name outside the five below still plays
    // its animation and shows the fade panel, but leaves currentPower at its last value.
    if (eng::Animator* anim = OwnAnimator()) anim->SetTrigger(triggerName);
    if (triggerName == "SpinAttack") {
        currentPower = 0;
        Show(swurlParticlesVfx, true);
        // Starts the wait and carries on at once; the swirl, the panel and the sound end 1.1 s
        // later without needing an animation event.
        StartCoroutine(stopVfxAndFadePanel(1.1f));
    } else if (triggerName == "SuperFlyHit") {
        currentPower = 1;
        Show(electricSparksVfx, true);
        StartCoroutine(stopVfxAndFadePanel(2.5f));
    } else if (triggerName == "newPower1") {
        currentPower = 1;
        // No timer is started for the hammers: this glow stays lit until HammerPowerCollider puts
        // it out.
        if (eng::GameObject* glow = Glow(0)) glow->SetActive(true);
    } else if (triggerName == "newPower2") {
        currentPower = 1;
        if (eng::GameObject* glow = Glow(1)) glow->SetActive(true);
        // The camera swap is undone in HammerPowerCollider, so the clip has to reach that event
        // for the normal view to return.
        if (MainManager* mm = MainManager::instance) Show(mm->robotCam, false);
        Show(PowerCamera, true);
    } else if (triggerName == "newPower3") {
        currentPower = 1;
        // The third hammer shares the second one's glow, without its close camera.
        if (eng::GameObject* glow = Glow(1)) glow->SetActive(true);
    }
    ShowFadePanel(true);
}

void PowersHandler::TriggerSuperKick() {
    // Neither a timer nor currentPower is touched here; the panel stays until OnCompleteSuperKick
    // is called.
    if (eng::Animator* anim = OwnAnimator()) anim->SetTrigger("JumpAttack");
    ShowFadePanel(true);
}

eng::Routine PowersHandler::stopVfxAndFadePanel(float time) {
    // The caller regains control here and the rest runs later. OnDisable stops a wait that is
    // still pending.
    co_await eng::WaitForSeconds(time);
    OnCompleteSuperKick();
}

void PowersHandler::OnCompleteSuperKick() {
    // Both effects are hidden without asking which power ran, so the timers and the named
    // operation can share this one ending.
    ShowFadePanel(false);
    Show(electricSparksVfx, false);
    Show(swurlParticlesVfx, false);
    StopAudio();
}

void PowersHandler::PlayAudio() {
    // The clip list may be shorter than the powers need: with one clip, power 0 plays and power 1
    // returns here, leaving the source as it was.
    if (currentPower < 0 || currentPower >= static_cast<int>(powerClips.size())) return;
    if (auto* source = GetComponent<eng::AudioSource>()) {
        source->clip = powerClips[static_cast<size_t>(currentPower)];
        source->loop = false;
        source->Play();
    }
}

void PowersHandler::StopAudio() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->Stop();
}

// ---------------------------------------------------------------------------------------------
// Hammer

void PowersHandler::hammerMagnet() {
    if (!MagnetPos) return;
    // The box keeps the world's axes while it sweeps along the body's forward. Facing straight
    // along an axis, it covers from 20 m behind MagnetPos to 40 m ahead (half size 20 plus reach
    // 20), and 20 m to each side.
    const auto hits = eng::Physics::BoxCastAll(MagnetPos->position(), eng::Vec3(kMagnetHalfSize), transform().forward(),
                                               eng::Quaternion::identity, kMagnetReach, eng::Physics::AllBut(kIgnoredLayer),
                                               eng::QueryTriggerInteraction::Collide);
    for (const eng::RaycastHit& hit : hits) {
        if (!hit.collider || !IsMagnetTarget(*hit.collider)) continue;
        // AddPull makes sure the receiver has a point before the flag goes up, so a pull never
        // starts without a destination.
        AddPull(hit.collider->gameObject(), *MagnetPos).Istranslate = true;
    }
}

void PowersHandler::hammerMagnet_up() {
    if (!MagnetPos) return;
    const auto hits = eng::Physics::BoxCastAll(MagnetPos->position(), eng::Vec3(kMagnetHalfSize), transform().forward(),
                                               eng::Quaternion::identity, kMagnetReach, eng::Physics::AllBut(kIgnoredLayer),
                                               eng::QueryTriggerInteraction::Collide);
    for (const eng::RaycastHit& hit : hits) {
        if (!hit.collider || !IsMagnetTarget(*hit.collider)) continue;
        eng::GameObject& target = hit.collider->gameObject();
        // Each target gets its own point, because the receiver needs a transform to aim at and the
        // targets stand in different places. A car at height 1.5 gets a point at 6.5, fixed where
        // the car stood at this moment.
        eng::GameObject& liftPoint = eng::GameObject::Create("LiftPoint");
        liftPoint.transform().SetPosition(target.transform().position() + eng::Vec3{0, kLiftHeight, 0});
        AddPull(target, liftPoint.transform()).IstranslateUp = true;
        if (EnemyParticles) {
            eng::GameObject& fx = eng::Instantiate(EnemyParticles, target.transform().position(), eng::Quaternion::identity,
                                                   &target.transform());
            // Set after parenting, so the factor is relative to the target's own scale: 5 on
            // traffic cars, 2 on enemies.
            fx.transform().SetLocalScale(eng::Vec3(hit.collider->CompareTag("AIVehicle") ? 5.0f : 2.0f));
        }
    }
}

void PowersHandler::HammerPowerCollider() {
    // Taken from the root, so a turn of this object within the body does not bend the kick. A
    // forward of length 1 gives a kick of length 100.
    const eng::Vec3 kick = transform().root().forward() * kHammerKick;
    for (eng::Collider* c : eng::Physics::OverlapSphere(transform().position(), kHammerRadius,
                                                        eng::Physics::AllBut(kIgnoredLayer),
                                                        eng::QueryTriggerInteraction::Collide)) {
        // The same filter as the magnet, so enemies without a rigid body are passed over here too.
        // The sphere is centred on this object, not on MagnetPos.
        if (IsMagnetTarget(*c)) c->gameObject().SendMessage("ApplyKick", kick);
    }
    if (HitParticles) {
        eng::GameObject& fx = eng::Instantiate(HitParticles, transform().position() + eng::Vec3{0, 3.5f, 0}, eng::Quaternion::identity);
        eng::Destroy(fx, kEffectLifetime);
    }
    // Both glows go out whichever hammer ran, since "newPower1" lights element 0 and the other two
    // light element 1. Glow writes its error line here as well if an element is missing.
    if (eng::GameObject* glow = Glow(0)) glow->SetActive(false);
    if (eng::GameObject* glow = Glow(1)) glow->SetActive(false);
    // Puts back the view that "newPower2" replaced; the other hammers never changed it, but share
    // this ending.
    if (MainManager* mm = MainManager::instance) Show(mm->robotCam, true);
    Show(PowerCamera, false);
}

// ---------------------------------------------------------------------------------------------
// Spin, jump and kick

void PowersHandler::SuperSpinCollider(int start) {
    eng::Log::Debug("{} : Start", start);
    if (!tornado) return;
    // Only a start activates the object, and does so before the component is enabled. A release
    // disables the component alone and leaves the object active.
    if (start == 1) tornado->gameObject().SetActive(true);
    tornado->SetEnabled(start == 1);
}

void PowersHandler::DamageAround() {
    // One record serves every fighter in the sphere. Its hit position is the robot's own place,
    // not a point of contact, so it is the same for all of them.
    character::DamageRecord record;
    record.value = static_cast<float>(kAreaDamage);
    record.hitPosition = transform().position();
    record.sender = &transform();
    record.hitReaction = false;
    record.reactionId = 0;
    // Unlike the hammer's query, this one passes no layer mask; the isPlayer test below is what
    // spares a player's receiver the 500 points.
    for (eng::Collider* c : eng::Physics::OverlapSphere(transform().position(), kAreaRadius)) {
        eng::GameObject& go = c->gameObject();
        // Each receiver kind takes its own share: a body with a receiver and a fighter is hit twice.
        if (auto* receiver = go.GetComponent<DamageManager>(); receiver && !receiver->isPlayer)
            receiver->ApplyDamage(kAreaDamage);
        if (auto* shooter = go.GetComponent<character::AIShooter>()) shooter->TakeDamage(record);
        if (auto* melee = go.GetComponent<character::AIMelee>()) melee->TakeDamage(record);
    }
}

// Shares only its name with the int overload: this one deals damage once and leaves the tornado
// alone.
void PowersHandler::SuperSpinCollider() { DamageAround(); }

void PowersHandler::SuperJumpCollider() {
    DamageAround();
    // The damage is already dealt, so an unset effect costs only the visuals.
    if (!superKickParticles) return;
    // The slam stays where it landed; its template removes itself.
    eng::GameObject& fx = eng::Instantiate(superKickParticles, transform().position() + eng::Vec3{0, 2, 0}, eng::Quaternion::identity);
    // A quarter turn about the effect's own x axis, applied after the copy is made with no
    // rotation, so the result does not depend on where the robot faces.
    fx.transform().Rotate(eng::Vec3{-90.0f, 0.0f, 0.0f}, eng::Space::Self);
    fx.SetActive(true);
}

void PowersHandler::SuperKickCollider() {
    DamageAround();
    if (!superKickParticles) return;
    // The same effect as the jump's, but placed at the robot's position instead of 2 m above it,
    // and removed here after 1.5 s.
    eng::GameObject& fx = eng::Instantiate(superKickParticles, transform().position(), eng::Quaternion::identity);
    fx.transform().Rotate(eng::Vec3{-90.0f, 0.0f, 0.0f}, eng::Space::Self);
    eng::Destroy(fx, kEffectLifetime);
}

// ---------------------------------------------------------------------------------------------
// Cameras, controls and landing

void PowersHandler::SetCamera(float distance, float height) {
    // The values overwrite the camera's directly and nothing is remembered, so leaving a view
    // means writing the normal constants again.
    if (!_thirdPersonCamera) return;
    _thirdPersonCamera->distance = distance;
    _thirdPersonCamera->height = height;
}

void PowersHandler::ChangeCameraOnJump() { SetCamera(kJumpDistance, kJumpHeight); }

void PowersHandler::ChangeCameraOnSprintStart() {
    // Only the distance changes, from 7.73 to 9 on the ground; the height is kept, so the sprint's
    // finish has just one value to restore.
    if (_thirdPersonCamera) _thirdPersonCamera->distance = kSprintDistance;
}

void PowersHandler::ChangeCameraOnSprintFinish() {
    // In the air the sprint view stays until the landing puts the normal one back.
    if (_thirdPersonCamera && _thirdPersonController && _thirdPersonController->isGrounded())
        _thirdPersonCamera->distance = kNormalDistance;
}

void PowersHandler::SetJumpControls(bool on) {
    // The buttons stay on screen and merely stop responding, whereas the climb controls are hidden
    // outright. Each lock needs its matching unlock call.
    for (auto& button : controlsForJump)
        if (button) button->interactable = on;
}

void PowersHandler::SetClimbControls(bool on) {
    for (auto& go : climbControls) Show(go, on);
}

void PowersHandler::DisableCustomObjects() {
    for (auto& trail : jumpParticles) Show(trail, false);
    if (hoverboard) {
        // The animator is stopped first, so it no longer drives the board when the rest rotation
        // is written. Without a rest rotation the board stays as the animation left it.
        hoverboard->SetEnabled(false);
        if (hoverboardTargetRotation) hoverboard->transform().SetRotation(hoverboardTargetRotation->rotation());
    }
    if (skateboardAnimator) {
        skateboardAnimator->SetEnabled(false);
        if (skateboardTargetRotation) skateboardAnimator->transform().SetRotation(skateboardTargetRotation->rotation());
    }
    Show(landingParticle, true);
    // Resets both values, which ends the jump view (10 and 9) as well as a sprint distance of 9
    // that was kept because the sprint finished in the air.
    SetCamera(kNormalDistance, kNormalHeight);
}

void PowersHandler::OnSkyDiveLand() {
    // Passes the landing on by message name to the manager's object; with no manager instance
    // nothing is sent.
    if (SkyDiveManager* sky = SkyDiveManager::instance) sky->gameObject().SendMessage("OnSkyDiveComplete");
}

void PowersHandler::OnHoverboardJumpCompleteEvent() {
    if (SkyDiveManager* sky = SkyDiveManager::instance) sky->gameObject().SendMessage("OnHoverboardJumpComplete");
}

}  // namespace game
