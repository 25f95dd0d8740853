// Offers a video for health once a level, when the robot's health first falls below a quarter
// during play. The offer shows for a few seconds beside the fight; play goes on meanwhile.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/PlayerState.h"
#include "game/transform/TransformHandler.h"

namespace content {

class HealthVideoOffer final : public eng::Behaviour {
public:
    static constexpr float kLowShare = 0.25f;
    static constexpr float kShownSeconds = 6.0f;

    eng::Ref<eng::GameObject> videoPanel;
    /// Every panel that, while showing, means play is not running (pause, results, objective).
    std::vector<eng::Ref<eng::GameObject>> blockers;
    int fullHealth = 1000;
    bool offered = false;

    void Update() override {
        game::MainManager* mm = game::MainManager::instance;
        if (offered || !mm || !videoPanel || eng::Time::timeScale == 0.0f) return;
        if (mm->MaxHealthVal <= 0 || mm->MaxHealthVal >= fullHealth * kLowShare) return;
        if (game::TransformHandler::instance && game::TransformHandler::instance->currentState != game::playerstate::robot)
            return;
        for (const auto& b : blockers)
            if (b && b->activeInHierarchy()) return;
        offered = true;
        videoPanel->SetActive(true);
        // Asking starts a load, so the video is there by the time the player taps WATCH.
        if (game::AdsManager* ads = game::AdsManager::instance) ads->isNimboRewardedVideoAvailable();
    }
};

}  // namespace content
