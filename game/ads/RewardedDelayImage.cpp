// The default delay image.
#include "game/ads/RewardedDelayImage.h"

namespace game {

eng::GameObject& BuildRewardedDelayImage(eng::Transform& parent) {
    eng::GameObject& image = eng::GameObject::Create("RewardedDelayImage", parent);
    image.SetActive(false);
    return image;
}

}  // namespace game
