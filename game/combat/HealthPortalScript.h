// A health portal: entering it plays the healing cutscene (at half speed) with the robot and its
// controls hidden, and the portal goes dark for 30 s before it can be used again.
#pragma once

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace game {

class HealthPortalScript : public eng::Behaviour {
public:
    eng::Ref<eng::PlayableDirector> TimeLineCutScene;   ///< the healing cutscene
    std::shared_ptr<eng::TimelineAsset> timelineAsset;  ///< its asset, taken from the player at start
    eng::Ref<eng::GameObject> obj;                      ///< the portal's visible part
    bool is_play = false;                               ///< the cutscene ran and the portal recharges

    static constexpr float kRechargeSeconds = 30.0f;
    static constexpr double kCutsceneSpeed = 0.5;

    void Start() override;
    const eng::OpTable& Ops() const override;

    /// The cutscene, once per recharge: robot, its camera and the form canvases hidden.
    void PlayScene();
    /// Starts a recharge.
    void OnEnableCollider();
    eng::Routine Recharge();
};

}  // namespace game
