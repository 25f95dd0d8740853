// The robot's super powers: the power buttons start them by animation trigger, and the power
// clips' animation events call the hit volumes (magnet sweep, hammer impact, area damage), the
// tornado switch, sounds, camera changes and control locks at their frames. The same class sits
// on the car, bus and jet bodies for their pickup duties.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/Layers.h"

#include <string>
#include <vector>

namespace character {
class FollowCamera;
class ThirdPersonController;
}  // namespace character
namespace eng {
class Button;
class Image;
class Slider;
}  // namespace eng

namespace game {

class Pick;
class Tornado;

class PowersHandler : public eng::Behaviour {
public:
    eng::Prefab superKickParticles;                         ///< impact of the jump and kick volumes
    eng::Ref<eng::GameObject> electricSparksVfx;            ///< shown during "SuperFlyHit"
    eng::Ref<eng::GameObject> swurlParticlesVfx;            ///< shown during "SpinAttack"
    std::vector<eng::AudioClipRef> powerClips;              ///< 0 the spin attack, 1 every other power
    std::vector<eng::Ref<eng::GameObject>> PowerParticles;  ///< hammer glows; elements 0 and 1 are used
    eng::Ref<eng::GameObject> PowerCamera;                  ///< close camera of "newPower2"
    bool isCar = false, isRobot = false, isJet = false;     ///< which body this handler sits on
    eng::Ref<eng::Transform> MagnetPos;                     ///< where the magnet pulls to; start of its sweep
    eng::Prefab EnemyParticles;                             ///< attached to each lifted target
    eng::Prefab HitParticles;                               ///< hammer impact effect
    eng::Ref<character::FollowCamera> _thirdPersonCamera;   ///< the robot's follow camera
    eng::Ref<character::ThirdPersonController> _thirdPersonController;  ///< the robot's controller
    std::vector<eng::Ref<eng::GameObject>> jumpParticles;   ///< jump trails, hidden on landing
    eng::Ref<eng::Animator> hoverboard, skateboardAnimator; ///< the boards, stopped on landing
    eng::Ref<eng::Transform> hoverboardTargetRotation, skateboardTargetRotation;  ///< boards' rest rotations
    eng::Ref<eng::GameObject> landingParticle;              ///< landing dust
    int currentPower = 0;                                   ///< index into powerClips of the power playing
    eng::Ref<Tornado> tornado;                              ///< raised by the spin attack
    std::vector<eng::Ref<eng::Button>> controlsForJump;     ///< locked during a jump
    bool isPerformingPower = false;                         ///< a power animation runs; set by events
    std::vector<eng::Ref<eng::GameObject>> climbControls;   ///< hidden while climbing

    // Mini gun (the timed upgrade of a mini-gun pickup)
    eng::Ref<eng::GameObject> miniGun;                      ///< the gun on this body; hidden except during the upgrade
    eng::Ref<eng::GameObject> playerMiniGunRight, playerMiniGunLeft;  ///< the barrel assemblies that spin
    eng::Ref<eng::GameObject> gunBar;                       ///< the upgrade's timer bar; optional

    // Pickups and refills
    eng::Ref<eng::GameObject> healthPortalObj;              ///< the portal last entered
    eng::Ref<eng::GameObject> recoverHealthPopup;           ///< rewarded-ad pop-up for a health refill
    eng::Ref<eng::GameObject> noInternetPopupForHealth;     ///< shown instead when offline
    std::vector<eng::Ref<eng::GameObject>> carControls;     ///< driving controls, hidden while nitro fills
    eng::Ref<eng::GameObject> fillUpNitroBtn;               ///< asks for a nitro refill; shown at a station
    eng::Ref<eng::GameObject> nitroBtn, nitroBtnEmpty;      ///< the nitro button and its empty look
    eng::Ref<eng::Image> nitroFillerImage;                  ///< the nitro gauge: its fill is the nitro stock
    eng::Ref<eng::Slider> nitroFillSlider;                  ///< refill progress, 0 to 1
    bool shouldFillNitro = false;                           ///< a refill is running
    eng::Ref<eng::GameObject> nitroFillingVehicle;          ///< the vehicle standing at the station
    eng::Ref<eng::GameObject> fillUpNitroPopup;             ///< rewarded-ad pop-up for a nitro refill
    eng::Ref<eng::GameObject> checkConnectionForNitroPopup; ///< shown instead when offline
    eng::Ref<Pick> CarParent, RoboParent;                   ///< the robot's two grab volumes

    // The powers' numbers.
    static constexpr float kMagnetHalfSize = 20.0f;   ///< half edge of the magnet's box, metres
    static constexpr float kMagnetReach = 20.0f;      ///< how far the box sweeps forward, metres
    static constexpr float kLiftHeight = 5.0f;        ///< lift point above the target, metres
    static constexpr float kHammerRadius = 40.0f;     ///< hammer impact sphere, metres
    static constexpr float kHammerKick = 100.0f;      ///< kick per unit of forward
    static constexpr float kAreaRadius = 15.0f;       ///< spin, jump and kick damage sphere, metres
    static constexpr int kAreaDamage = 500;           ///< points the damage sphere deals
    static constexpr float kEffectLifetime = 1.5f;    ///< seconds the hammer and kick impacts stay
    /// The layer the magnet and the hammer leave out: the player's own bodies sit there.
    static constexpr int kIgnoredLayer = Layers::Player;
    // The pickups' numbers.
    static constexpr float kMiniGunSeconds = 15.0f;   ///< how long one mini-gun pickup shows the gun
    static constexpr float kBarrelTurns = 180.0f;     ///< whole turns of one barrel spin
    static constexpr float kBarrelDelay = 0.1f, kBarrelTime = 0.5f;
    static constexpr int kCoinAmount = 100;           ///< coins per coin and per ramp entry
    static constexpr int kDiamondAmount = 5;          ///< diamonds per diamond
    static constexpr int kPortalHealth = 600;         ///< health a portal restores
    static constexpr float kNitroFillRate = 0.1f;     ///< refill share per second: 10 s for a full gauge

    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    const eng::OpTable& Ops() const override;

    // --- Power starts (power buttons) ---
    /// Sets the animation trigger `triggerName`; the five power names add their effects.
    void TriggerSuperPower(const std::string& triggerName);
    /// The jump attack.
    void TriggerSuperKick();
    /// Waits `time` seconds of game time, then ends the power's visual state.
    eng::Routine stopVfxAndFadePanel(float time);
    /// Hides the fade panel, the sparks and the swirl and stops the robot's sound.
    void OnCompleteSuperKick();

    // --- Animation events ---
    void PlayAudio();
    void StopAudio();
    /// Pulls what the box sweep finds straight to MagnetPos.
    void hammerMagnet();
    /// Lifts what the box sweep finds 5 units up.
    void hammerMagnet_up();
    /// Kicks everything within 40 units away along the robot's forward.
    void HammerPowerCollider();
    /// 1 raises the tornado; any other value releases it.
    void SuperSpinCollider(int start);
    /// The spin's damage sphere.
    void SuperSpinCollider();
    /// The jump's damage sphere and slam effect.
    void SuperJumpCollider();
    /// The kick's damage sphere and impact effect.
    void SuperKickCollider();
    void EnableIsPerformingPower() { isPerformingPower = true; }
    void DisableIsPerformingPower() { isPerformingPower = false; }
    void DisableControlsOnJump() { SetJumpControls(false); }
    void EnableControlsOnJump() { SetJumpControls(true); }
    void ChangeCameraOnJump();
    void ChangeCameraOnSprintStart();
    void ChangeCameraOnSprintFinish();
    /// Landing clean-up: trails off, boards at rest, dust shown, the normal camera back.
    void DisableCustomObjects();
    void OnEnterClimbMode() { SetClimbControls(false); }
    void OnExitClimbMode() { SetClimbControls(true); }
    void OnSkyDiveLand();
    void OnHoverboardJumpCompleteEvent();

    // --- Mini gun ---
    /// Shows the gun (and bar) and hides them again 15 s later.
    void Open();
    void Close();
    /// Close, then the bar.
    void hideGun();
    /// Spins both barrel assemblies 180 whole turns.
    void RotateMiniGun();

    // --- Pickups and refills ---
    /// What touching the tagged object `other` does to this body; the trigger volume calls it,
    /// and so may any trigger router that hears the contact first.
    void OnPickupContact(eng::Collider& other);
    /// The healing cutscene of the remembered portal, then full health.
    void RewardHealth();
    /// The health pop-up's countdown ended: a rewarded interstitial that heals when earned.
    void ShowRewardedIntersitialForHealth();
    void ShowNitroFillButton();
    void HideNitroFillButton();
    /// The fill button: free the first time, else through the refill pop-up (online only).
    void FillUpNitro();
    void ShowRewardedInterstitialPopupForNitroFill();
    void OnCancelNitroPopupClick();
    void SetTargetVehicleForNitro(eng::GameObject& vehicle) { nitroFillingVehicle = vehicle; }
    /// Holds the vehicle still and fills the gauge over 10 s.
    void GiveNitroFillReward();
    /// 1 opens both grab volumes; any other value closes them, throwing what they hold.
    void ___Pick(int pick);

private:
    void StepNitroFill();
    void SetKinematic(bool kinematic);
    eng::Animator* OwnAnimator() const;
    void ShowFadePanel(bool show) const;
    /// Element `i` of PowerParticles, or nullptr with an error line naming the missing glow.
    eng::GameObject* Glow(size_t i) const;
    void DamageAround();
    void SetJumpControls(bool on);
    void SetClimbControls(bool on);
    void SetCamera(float distance, float height);
};

}  // namespace game
