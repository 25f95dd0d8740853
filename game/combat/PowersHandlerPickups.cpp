// PowersHandler's duties on every body: what touching a tagged object pays or gives, the mini
// gun upgrade, the health portal and the nitro refill at a filling station, and the grab volumes.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/behaviours/Show.h"
#include "game/combat/HealthPortalScript.h"
#include "game/combat/Pick.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "packages/tween/Tween.h"

namespace game {
namespace {

// The notice is passed as a pointer to a MainManager member, so a caller only names the field, and
// the lookup and null test of the manager stay here. Without a manager nothing is shown.
void ShowCounterNotice(eng::Ref<eng::GameObject> MainManager::*notice) {
    if (MainManager* mm = MainManager::instance) Show(mm->*notice, true);
}

void Coins(int amount) {
    if (MainManager* mm = MainManager::instance) mm->CoinsEarned(amount);
}

/// The portal behind a collider: on its object or above it.
HealthPortalScript* PortalOf(eng::Collider& c) { return c.gameObject().GetComponentInParent<HealthPortalScript>(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mini gun

void PowersHandler::Open() {
    Show(gunBar, true);
    Show(miniGun, true);
    // A second pickup adds a second Close; the first one still ends the upgrade on time.
    Invoke("Close", kMiniGunSeconds);
}

void PowersHandler::Close() {
    Show(miniGun, false);
    Show(gunBar, false);
}

// Hides both objects at once but leaves a Close scheduled by Open pending; that call still runs
// later.
void PowersHandler::hideGun() {
    Close();
    Show(gunBar, false);
}

// Both barrels get the same delayed, linear turn about z. A barrel that is not set is skipped, so
// a body with one barrel or none can call this too.
void PowersHandler::RotateMiniGun() {
    tween::TweenOptions spin;
    spin.time = kBarrelTime;
    spin.delay = kBarrelDelay;
    spin.ease = tween::Ease::Linear;
    for (auto* barrel : {&playerMiniGunRight, &playerMiniGunLeft})
        if (*barrel) tween::Tween::RotateBy(**barrel, {0, 0, kBarrelTurns}, spin);
}

void PowersHandler::Update() {
    if (eng::Input::GetKeyDown("m")) RotateMiniGun();
    // GiveNitroFillReward raises this flag and StepNitroFill lowers it, so a refill advances one
    // step per frame in between.
    if (shouldFillNitro) StepNitroFill();
}

// ---------------------------------------------------------------------------------------------
// Pickups

void PowersHandler::OnTriggerEnter(eng::Collider& other) {
    OnPickupContact(other);
    // Until the station's trigger router takes it over, a vehicle at a station offers the refill.
    if (isCar && other.CompareTag("NosFillingStation")) {
        SetTargetVehicleForNitro(gameObject());
        ShowNitroFillButton();
    }
}

void PowersHandler::OnTriggerExit(eng::Collider& other) {
    if (isCar && other.CompareTag("NosFillingStation")) HideNitroFillButton();
}

// Pays by tag in two independent steps. The first chain depends on the body: a jet reacts to
// "Coin" alone, other bodies to all four tags. The health test below then runs for either. Without
// a MainManager a pickup still disappears, but nothing is paid for it.
void PowersHandler::OnPickupContact(eng::Collider& other) {
    MainManager* mm = MainManager::instance;
    if (!isJet) {
        if (other.CompareTag("MiniGunParticle")) {
            if (miniGun) Open();
            // The spin and the GunUpgraded report are tested apart from miniGun, so a robot gets
            // them even where there is no gun object to show. The pickup is used up by whichever
            // non-jet body touches it.
            if (isRobot) {
                RotateMiniGun();
                if (mm) mm->GunUpgraded();
            }
            other.gameObject().SetActive(false);
        } else if (other.CompareTag("Diamond")) {
            ShowCounterNotice(&MainManager::diamonds);
            if (mm) mm->DiamondsEarned(kDiamondAmount);
            other.gameObject().SetActive(false);
        } else if (other.CompareTag("Coin")) {
            other.gameObject().SetActive(false);
            ShowCounterNotice(&MainManager::coins);
            Coins(kCoinAmount);
        } else if (other.CompareTag("Ramps")) {
            // The ramp stays: every run over it pays again.
            ShowCounterNotice(&MainManager::coins);
            Coins(kCoinAmount);
        }
    } else if (other.CompareTag("Coin")) {
        other.gameObject().SetActive(false);
        ShowCounterNotice(&MainManager::coins);
        Coins(kCoinAmount);
        // Only the jet's coin also calls EnemyKilled; a coin taken by another body just pays.
        if (mm) mm->EnemyKilled();
        eng::Log::Info("Coin Picked Up");
    }
    // A portal touched by another form, or in the middle of a power, is left as it was, with its
    // collider untouched.
    if (other.CompareTag("Health") && isRobot && !isPerformingPower) {
        other.SetEnabled(false);
        // Remembered because RewardHealth may run much later, from the callback of an ad, when
        // this collider is no longer at hand.
        healthPortalObj = other.gameObject();
        if (HealthPortalScript* portal = PortalOf(other)) portal->OnEnableCollider();
        // The first recovery is free. The first touch reads 0, stores 1 and heals at once; the
        // next reads 1, shows one of the two pop-ups and returns without healing.
        if (eng::PlayerPrefs::GetInt(SaveKeys::RecoverHealthFirstTime, 0) != 0) {
            Show(eng::Network::IsReachable() ? recoverHealthPopup : noInternetPopupForHealth, true);
            return;
        }
        eng::PlayerPrefs::SetInt(SaveKeys::RecoverHealthFirstTime, 1);
        RewardHealth();
    }
}

// Plays the remembered portal's scene and heals the DamageManager on this object. The two are
// independent: if the portal is gone, the healing still happens.
void PowersHandler::RewardHealth() {
    if (healthPortalObj)
        if (auto* portal = healthPortalObj->GetComponentInParent<HealthPortalScript>()) portal->PlayScene();
    if (auto* receiver = GetComponent<DamageManager>()) receiver->Healing(kPortalHealth);
}

void PowersHandler::ShowRewardedIntersitialForHealth() {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    // The callback runs after this method has returned, perhaps when this body no longer exists,
    // so it holds a reference and tests it before giving the health.
    eng::Ref<PowersHandler> self(this);
    ads->ShowRewardedInterstitialAd([self](const ads::Reward&) {
        if (self) self->RewardHealth();
    });
}

// ---------------------------------------------------------------------------------------------
// Nitro refill

void PowersHandler::ShowNitroFillButton() { Show(fillUpNitroBtn, true); }
void PowersHandler::HideNitroFillButton() { Show(fillUpNitroBtn, false); }

void PowersHandler::SetKinematic(bool kinematic) {
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetKinematic(kinematic);
}

// Ends in one of three ways: the first refill is free and starts at once, a later one without a
// connection shows the connection pop-up, and otherwise the offer pop-up opens. The flag is kept
// in PlayerPrefs, so the free refill is not renewed with each level.
void PowersHandler::FillUpNitro() {
    if (eng::PlayerPrefs::GetInt(SaveKeys::FillNitroFirstTime, 0) == 0) {
        eng::PlayerPrefs::SetInt(SaveKeys::FillNitroFirstTime, 1);
        GiveNitroFillReward();
        return;
    }
    if (!eng::Network::IsReachable()) {
        Show(checkConnectionForNitroPopup, true);
        return;
    }
    // A kinematic blink stops the car where it stands before the pop-up covers the screen.
    SetKinematic(true);
    SetKinematic(false);
    Show(fillUpNitroPopup, true);
}

// Works like the health offer: the refill starts only in the ad's callback, and only if this
// object still exists then.
void PowersHandler::ShowRewardedInterstitialPopupForNitroFill() {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    eng::Ref<PowersHandler> self(this);
    ads->ShowRewardedInterstitialAd([self](const ads::Reward&) {
        if (self) self->GiveNitroFillReward();
    });
}

void PowersHandler::OnCancelNitroPopupClick() {
    // Releases the vehicle recorded in nitroFillingVehicle, which need not be the object this
    // component sits on.
    if (nitroFillingVehicle)
        if (auto* body = nitroFillingVehicle->GetComponent<eng::Rigidbody>()) body->SetKinematic(false);
}

// Starts the refill rather than completing it: the controls are hidden and the body is held
// kinematic while Update drives StepNitroFill. The nitro button itself appears only when the
// slider is full.
void PowersHandler::GiveNitroFillReward() {
    Show(fillUpNitroBtn, false);
    if (nitroFillSlider) nitroFillSlider->gameObject().SetActive(true);
    for (auto& control : carControls) Show(control, false);
    SetKinematic(true);
    shouldFillNitro = true;
}

void PowersHandler::StepNitroFill() {
    if (!nitroFillSlider) {
        shouldFillNitro = false;
        SetKinematic(false);
        return;
    }
    // The slider's own value is the progress, with no separate timer. Scaling by deltaTime makes a
    // fill from 0 last 1 / kNitroFillRate seconds at any frame rate.
    nitroFillSlider->SetValue(nitroFillSlider->value() + kNitroFillRate * eng::Time::deltaTime);
    // The fill ends only at 1, so the slider's range has to reach 1.
    if (nitroFillSlider->value() < 1.0f) return;
    shouldFillNitro = false;
    // GiveNitroFillReward does not reset the slider, so it is emptied here for the next refill to
    // start from 0.
    nitroFillSlider->SetValue(0.0f);
    nitroFillSlider->gameObject().SetActive(false);
    if (nitroFillerImage) nitroFillerImage->SetFillAmount(1.0f);
    Show(nitroBtnEmpty, false);
    Show(nitroBtn, true);
    for (auto& control : carControls) Show(control, true);
    SetKinematic(false);
}

// ---------------------------------------------------------------------------------------------
// Grab

void PowersHandler::___Pick(int pick) {
    // A value of 1 enables both volumes and any other value disables both. They are switched
    // together whatever the current form, and either may be unset.
    for (Pick* volume : {CarParent.get(), RoboParent.get()})
        if (volume) volume->SetEnabled(pick == 1);
}

}  // namespace game
