// Moves the player through a teleport: hides the player's body, camera and controls, puts the
// body at the desert's or the city's arrival point, and on the cutscene's end (an animation
// event) brings everything back with the traffic set for where the player arrived. The trip to
// the city plays the teleport cutscene backwards. One per level scene, reached through `instance`.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <vector>

namespace eng {
class PlayableDirector;
}

namespace game {

class CreateAI;

class TeleportPortalHandler : public eng::Behaviour {
public:
    static inline TeleportPortalHandler* instance = nullptr;

    eng::Ref<eng::PlayableDirector> _timeline;  ///< the teleport cutscene's timeline
    eng::Ref<eng::GameObject> player, tpsCamera, tpsControls;
    std::vector<eng::Ref<eng::GameObject>> transformBtns;  ///< hidden in the desert: no transforming there
    eng::Ref<CreateAI> _createAI;
    eng::Ref<eng::GameObject> desertIntroCutScene, teleportCutScene;
    eng::Ref<eng::Transform> targetPointDesert, targetPointCity;
    eng::Ref<eng::GameObject> teleportDevicesContainer;  ///< hidden while this handler is enabled
    bool _reverseStatus = false;                         ///< the trip under way goes to the city

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    const eng::OpTable& Ops() const override;

    /// Starts the trip (`_reverse`: to the city); `cutScene` is the device's cutscene object, kept
    /// to hide at arrival (empty: `teleportCutScene` as set).
    void StartTeleportation(bool _reverse, eng::GameObject* cutScene = nullptr);
    /// End of the teleport cutscene: arrival in the desert (the intro on the first visit).
    void OnTeleportComplete();
    /// End of the reversed cutscene: arrival in the city.
    void OnTeleportToCityComplete();

private:
    eng::Routine ArriveWhenReversed(eng::Ref<eng::PlayableDirector> timeline);
    void ShowPlayer(bool on);
    void ShowTransformButtons(bool on);
};

}  // namespace game
