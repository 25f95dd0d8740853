// A tappable showpiece of the main menu (robot, spaceship, car, bus, helicopter): a tap plays its
// animation and sound, and the first tap on each moves the new player's hint to the next one.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandlers.h"

#include <vector>

namespace eng {
class Animator;
}

namespace game {

class TutorialPanel;

enum class GeraugePlayer { Robot = 0, SpaceShip = 1, Car = 2, Bus = 3, Heli = 4 };

class OnObjectClick final : public eng::Behaviour, public eng::IPointerTarget {
public:
    GeraugePlayer CurrentPlayer = GeraugePlayer::Robot;
    eng::Ref<eng::Animator> anim;                   ///< the model's animation controller
    eng::AudioClipRef audioClip;                    ///< played once by sound2
    std::vector<eng::Ref<eng::GameObject>> carLights;
    eng::Ref<eng::GameObject> busToRobot;           ///< plays the bus-to-robot transformation
    eng::Ref<TutorialPanel> tutorialPanel;

    /// Seconds the car lights stay on.
    static constexpr float kBlinkSeconds = 2.0f;

    void OnPointerClick(const eng::PointerEvent& e) override;
    const eng::OpTable& Ops() const override;

    /// All car lights on, 2 seconds later all off.
    void lightBlink();
    /// After `delay` seconds: car lights off and the model's sound stopped.
    void startEngine(float delay);
    /// After `delay` seconds: audioClip once on the model's audio source.
    void sound2(float delay);
    void StopAudioSource();
    /// One second later: the menu's character selection panel shows.
    void EnableObj();

private:
    void PlaySound();
    void SetLights(bool on);
    /// Writes `key` and moves the hint, the first time only.
    void FirstTapHint(const char* key, eng::Ref<eng::GameObject> hide, eng::Ref<eng::GameObject> show, float showAfter);
    eng::Routine ShowLater(eng::Ref<eng::GameObject> go, float seconds);
    eng::Routine LightsOffLater(float seconds, bool stopSound);
    eng::Routine SoundLater(float seconds);
    eng::Routine EnableObjLater(float seconds);
};

}  // namespace game
