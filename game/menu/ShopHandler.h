// The shop's coin / diamond tab switch: shows one page and lights its tab button.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
}

namespace game {

class ShopHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> coins, diamonds;   ///< the two pages
    eng::Ref<eng::Image> CoinsBtn, diamondsBtn;  ///< the two tab buttons' images
    eng::Sprite goldGrey, GoldYellow, diamondsGrey, DiamondsPurple;

    void OnCoinsClicked();
    void onDiamondsClicked();
    const eng::OpTable& Ops() const override;
};

}  // namespace game
