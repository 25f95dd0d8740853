// The level start's choice between the opening story cutscene and the aeroplane: the story
// plays once (mode 0 only, flagged in the saved progress as it starts), then, and on every
// later level, the sky dive's aeroplane phase begins. One per level scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class GameEnable final : public eng::Behaviour {
public:
    /// The first enabler created; null outside the level scene.
    static inline GameEnable* instance = nullptr;

    eng::Ref<eng::GameObject> cutSceneContainer;  ///< root of the opening story cutscene
    eng::Ref<eng::GameObject> gameContainer;      ///< root of the playable level
    eng::Ref<eng::GameObject> environment;        ///< the city, shown when the enabler is created
    eng::Ref<eng::GameObject> airplaneContainer;  ///< root of the sky dive's aeroplane
    std::vector<eng::Ref<eng::GameObject>> objectsToDisableOnStart;  ///< hidden at scene start

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    /// The last story cutscene ended: the level and the aeroplane phase begin.
    void ActivateGame();
    /// Whether this run is the first-play controls tutorial (which this enabler leaves alone).
    static bool TutorialPending();
    /// Whether the story cutscene is due in this run.
    static bool StoryDue();
};

}  // namespace game
