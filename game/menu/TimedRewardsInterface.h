// The countdown prize's panel: the time left as "hh:mm:ss", and a claim button that becomes
// pressable with "You prize is ready to be claimed!" when the wait is over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class TimedRewardsInterface final : public eng::Behaviour {
public:
    eng::Ref<eng::Button> btnClaim;
    eng::Ref<eng::Text> txtTimeDue;

    void Start() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

    void OnClaimClick();
    void OnResetClick();
};

}  // namespace game
