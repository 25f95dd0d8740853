// The cross-promotion icon: shows one of several icons at random each time it is shown, and a
// tap opens that icon's address. The addresses are settings, named by key, like every link the
// game opens.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace game {

class IconAdScrpt final : public eng::Behaviour {
public:
    std::vector<eng::Sprite> IconAdSprites;  ///< the icons
    std::vector<std::string> links;          ///< the setting key of each icon's address, same order
    int randomNo = 0;                        ///< the icon shown now

    void OnEnable() override;
    const eng::OpTable& Ops() const override;
    void IconAdClick();

private:
    bool bound_ = false;
};

}  // namespace game
