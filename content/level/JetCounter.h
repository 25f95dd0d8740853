// The jet mode's counter on the HUD: "JETS n / N", the jets shot down against those the level
// sends, kept up to date every frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
}

namespace content {

class JetCounter final : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;
    void Update() override;
};

}  // namespace content
