// The default delay image: a small card in the middle of the screen telling the player the
// reward is on its way. It takes no taps, so the game under it stays playable.
#include "game/ads/RewardedDelayImage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr int kSortOrder = 1100;  // above the ads' own canvas: it follows an ad that just closed
}

eng::GameObject& BuildRewardedDelayImage(eng::Transform& parent) {
    eng::Canvas& canvas = eng::CreateCanvas("RewardedDelayImage", parent, kSortOrder);
    eng::Image& card = eng::CreateImage("Card", canvas.transform(), {0.08f, 0.08f, 0.12f, 0.85f});
    card.sprite = eng::Sprites::RoundedRect(28);
    card.type = eng::ImageType::Sliced;
    card.raycastTarget = false;
    card.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {760, 220});
    eng::Text& text = eng::CreateText("Text", card.transform(), "Your reward is on its way...", 44.0f,
                                      {1.0f, 0.86f, 0.3f, 1.0f});
    text.raycastTarget = false;
    eng::GameObject& root = canvas.gameObject();
    root.SetActive(false);
    return root;
}

}  // namespace game
