/*
 * Draws an index into randomNo on each enable and reads both the sprite and the setting key with
 * it, which ties the tap to the picture.
 */
#include "game/ads/IconAdScrpt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

const eng::OpTable& IconAdScrpt::Ops() const {
    static const eng::OpTable table{eng::Op("IconAdClick", &IconAdScrpt::IconAdClick)};
    return table;
}

void IconAdScrpt::OnEnable() {
    randomNo = eng::Random::Range(0, static_cast<int>(IconAdSprites.size()));
    if (!IconAdSprites.empty())
        if (auto* image = GetComponent<eng::Image>()) image->sprite = IconAdSprites[static_cast<size_t>(randomNo)];
    // OnEnable runs on every show, and a second listener would open the link twice per tap.
    if (bound_) return;
    if (auto* button = GetComponent<eng::Button>()) {
        eng::Ref<IconAdScrpt> self(this);
        button->onClick.AddListener([self] {
            if (self) self->IconAdClick();
        });
        bound_ = true;
    }
}

void IconAdScrpt::IconAdClick() {
    // With three icons but two links, index 2 has no key and the tap does nothing.
    if (randomNo < 0 || randomNo >= static_cast<int>(links.size())) return;
    eng::LinkOpener::OpenSetting(links[static_cast<size_t>(randomNo)]);
}

}  // namespace game
