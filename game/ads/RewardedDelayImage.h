// The picture shown while a primary-network reward waits out its delay: built under the ad
// manager so it survives scene loads with it.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Builds the delay image (hidden) under `parent` and returns its root.
eng::GameObject& BuildRewardedDelayImage(eng::Transform& parent);

}  // namespace game
