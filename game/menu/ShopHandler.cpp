/*
 * Switches between the two shop pages by showing one, hiding the other and swapping both tab
 * sprites in the same call; each reference is checked on its own, so an unset one does not stop
 * the rest from changing.
 */
#include "game/menu/ShopHandler.h"

#include "engine/ui/Image.h"

namespace game {

const eng::OpTable& ShopHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("OnCoinsClicked", &ShopHandler::OnCoinsClicked),
        eng::Op("onDiamondsClicked", &ShopHandler::onDiamondsClicked),
    };
    return table;
}

void ShopHandler::OnCoinsClicked() {
    if (coins) coins->SetActive(true);
    if (diamonds) diamonds->SetActive(false);
    if (CoinsBtn) CoinsBtn->sprite = GoldYellow;
    if (diamondsBtn) diamondsBtn->sprite = diamondsGrey;
}

void ShopHandler::onDiamondsClicked() {
    if (coins) coins->SetActive(false);
    if (diamonds) diamonds->SetActive(true);
    if (CoinsBtn) CoinsBtn->sprite = goldGrey;
    if (diamondsBtn) diamondsBtn->sprite = DiamondsPurple;
}

}  // namespace game
