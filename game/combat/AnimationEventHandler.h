// Relays the animation events of cutscenes and portal clips to the managers that act on them.
// The managers are scene objects given here; each receives its operation by name.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class AnimationEventHandler : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> cutSceneManager;  ///< takes ActivateNextCutScene and PerformExplosion
    eng::Ref<eng::GameObject> blackScreen;      ///< the cutscene manager's black screen
    eng::Ref<eng::GameObject> gameEnabler;      ///< takes ActivateGame
    eng::Ref<eng::GameObject> teleportPortal;   ///< takes OnTeleportComplete and OnTeleportToCityComplete
    eng::Ref<eng::GameObject> desertIntro;      ///< takes OnDesertIntroComplete

    const eng::OpTable& Ops() const override;

    void OnActivateNextCutSceneEvent() { Relay(cutSceneManager, "ActivateNextCutScene"); }
    void OnActivateGameEvent() {
        if (blackScreen) blackScreen->SetActive(true);
        Relay(gameEnabler, "ActivateGame");
    }
    void OnPerformExplosionEvent() { Relay(cutSceneManager, "PerformExplosion"); }
    void OnTeleportToDesertCompleteEvent() { Relay(teleportPortal, "OnTeleportComplete"); }
    void OnDesertIntroCompleteEvent() { Relay(desertIntro, "OnDesertIntroComplete"); }
    void OnTeleportToCityCompleteEvent() { Relay(teleportPortal, "OnTeleportToCityComplete"); }

private:
    void Relay(const eng::Ref<eng::GameObject>& to, const char* op);
};

}  // namespace game
