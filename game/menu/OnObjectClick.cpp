/*
 * Reacts to a tap on a menu model according to CurrentPlayer: it starts an animation, adds sound,
 * lights or a follow-up object, and moves the tutorial hint on. Anything delayed runs as a
 * coroutine that waits and then acts. Ops publishes some of the same effects by name, so content
 * can trigger them as well. Which hints are already spent is kept in the player prefs, so that
 * survives a restart.
 */
#include "game/menu/OnObjectClick.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/TutorialPanel.h"

namespace game {

const eng::OpTable& OnObjectClick::Ops() const {
    static const eng::OpTable table{
        eng::Op("lightBlink", &OnObjectClick::lightBlink),
        eng::Op<float>("startEngine", &OnObjectClick::startEngine),
        eng::Op<float>("sound2", &OnObjectClick::sound2),
        eng::Op("StopAudioSource", &OnObjectClick::StopAudioSource),
        eng::Op("EnableObj", &OnObjectClick::EnableObj),
    };
    return table;
}

void OnObjectClick::PlaySound() {
    if (auto* s = GetComponent<eng::AudioSource>()) s->Play();
}

void OnObjectClick::SetLights(bool on) {
    for (const auto& l : carLights)
        if (l) l->SetActive(on);
}

// The reference is tested after the wait, since the object may be gone by then.
eng::Routine OnObjectClick::ShowLater(eng::Ref<eng::GameObject> go, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (go) go->SetActive(true);
}

eng::Routine OnObjectClick::LightsOffLater(float seconds, bool stopSound) {
    co_await eng::WaitForSeconds(seconds);
    SetLights(false);
    if (stopSound) StopAudioSource();
}

// The source and the clip are looked up after the wait, so whatever is set at that moment is what
// plays.
eng::Routine OnObjectClick::SoundLater(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (auto* s = GetComponent<eng::AudioSource>(); s && audioClip) s->PlayOneShot(audioClip);
}

// EnableObj waits one more second itself, so a delay of 3 shows the panel about 4 seconds after
// the tap.
eng::Routine OnObjectClick::EnableObjLater(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    EnableObj();
}

void OnObjectClick::FirstTapHint(const char* key, eng::Ref<eng::GameObject> hide, eng::Ref<eng::GameObject> show,
                                 float showAfter) {
    if (eng::PlayerPrefs::HasKey(key)) return;
    // The key is written even when no hint objects are set, so the first tap uses up this step for
    // good.
    eng::PlayerPrefs::SetInt(key, 1);
    if (hide) hide->SetActive(false);
    if (showAfter <= 0) {
        if (show) show->SetActive(true);
    } else {
        StartCoroutine(ShowLater(show, showAfter));
    }
}

void OnObjectClick::OnPointerClick(const eng::PointerEvent& e) {
    // The ray picker does not look at the UI, so a tap on a button in front of the model has to be
    // dropped here.
    if (eng::UiSystem* ui = eng::UiSystem::TryGet(); ui && ui->IsPointerOverUi(e.position)) return;
    TutorialPanel* hints = tutorialPanel.get();
    // Without a tutorial panel this gives an empty reference, which FirstTapHint skips, so the
    // cases need no check of their own.
    auto hint = [hints](eng::Ref<eng::GameObject> TutorialPanel::*which) {
        return hints ? hints->*which : eng::Ref<eng::GameObject>();
    };
    eng::Animator* a = anim.get();
    switch (CurrentPlayer) {
        case GeraugePlayer::Robot: {
            if (a) a->Play("Punch");
            PlaySound();
            MainMenuManager* menu = MainMenuManager::instance;
            // The panel is only scheduled while it is closed; with no menu or no panel the robot
            // just punches.
            if (menu && menu->PlayerSelectionPanel && !menu->PlayerSelectionPanel->activeSelf())
                StartCoroutine(EnableObjLater(3.0f));
            break;
        }
        case GeraugePlayer::SpaceShip:
            if (a) a->Play("spaceShip");
            eng::Log::Info("Spaceship Clicked");
            // The hints form a chain across the cases: car, helicopter, spaceship, bus, robot.
            // Changing one pair means changing its neighbour too.
            FirstTapHint(SaveKeys::SpaceShipClicked, hint(&TutorialPanel::spaceShip), hint(&TutorialPanel::bus), 3.0f);
            break;
        case GeraugePlayer::Car:
            if (a) a->Play("PlayerCar");
            PlaySound();
            lightBlink();
            FirstTapHint(SaveKeys::CarClicked, hint(&TutorialPanel::car), hint(&TutorialPanel::heli), 2.0f);
            break;
        case GeraugePlayer::Bus:
            if (a) a->Play("BusToRobotMainMenu");
            eng::Log::Info("Bus Clicked");
            if (busToRobot) busToRobot->SetActive(true);
            // A delay of 0 shows the robot hint at once, so it does not depend on a coroutine of
            // the object that is switched off next.
            FirstTapHint(SaveKeys::BusClicked, hint(&TutorialPanel::bus), hint(&TutorialPanel::robot), 0.0f);
            gameObject().SetActive(false);  // every tap: the transformation takes the bus's place
            break;
        case GeraugePlayer::Heli:
            if (a) a->Play("HeliUpDown");
            PlaySound();
            FirstTapHint(SaveKeys::HeliClicked, hint(&TutorialPanel::heli), hint(&TutorialPanel::spaceShip), 3.0f);
            break;
    }
}

void OnObjectClick::lightBlink() {
    SetLights(true);
    StartCoroutine(LightsOffLater(kBlinkSeconds, false));
}

void OnObjectClick::startEngine(float delay) { StartCoroutine(LightsOffLater(delay, true)); }

void OnObjectClick::sound2(float delay) { StartCoroutine(SoundLater(delay)); }

void OnObjectClick::StopAudioSource() {
    if (auto* s = GetComponent<eng::AudioSource>()) s->Stop();
}

void OnObjectClick::EnableObj() {
    MainMenuManager* menu = MainMenuManager::instance;
    if (!menu) return;
    // The panel is taken now, so the delayed step no longer needs the menu instance.
    eng::Ref<eng::GameObject> panel = menu->PlayerSelectionPanel;
    StartCoroutine(ShowLater(panel, 1.0f));
}

}  // namespace game
