// A sequencer of cutscene shots shown one after another by scene events, with the swap of an
// exploding vehicle. One per scene that uses it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class CutSceneHandler final : public eng::Behaviour {
public:
    /// The first handler created; null when there is none.
    static inline CutSceneHandler* instance = nullptr;

    std::vector<eng::Ref<eng::GameObject>> cutscenes;  ///< shots in order
    int cutsceneCounter = 0;                           ///< the shot showing; starts at 0
    eng::Ref<eng::GameObject> vehicleBeforeExplosion;  ///< hidden by PerformExplosion
    eng::Ref<eng::GameObject> vehicleAfterExplosion;   ///< shown by PerformExplosion (the wreck)
    eng::Ref<eng::GameObject> explosionParticles;      ///< shown by PerformExplosion
    eng::Ref<eng::GameObject> BlackScreen;             ///< kept for content; nothing uses it

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    /// Hides the current shot and shows the next; after reaching the last the counter starts
    /// over at 0 (the last shot stays up until the next call).
    void ActivateNextCutScene();
    void PerformExplosion();
};

}  // namespace game
