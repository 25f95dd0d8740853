// The star rating panel: four or five stars send the player to the game's store page.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class Rate_Us_script final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> Stars;  ///< the five star images, in order
    int rateCount = 0;                             ///< index of the star last tapped (0 = one star)
    bool IsMainMenu = false;                       ///< in the menu the panel never hides by itself

    /// Real seconds before a panel opened in a level hides itself, and after a star tap.
    static constexpr double kAutoHideSeconds = 7.0;
    static constexpr double kHideAfterRateSeconds = 1.0;
    /// The first star index (0-based) that counts as a good rating.
    static constexpr int kGoodRating = 3;

    void OnEnable() override;
    const eng::OpTable& Ops() const override;

    void setRate(int star);
    void Rate_yes();
    void rate_later();

private:
    eng::Routine HideAfter(double realSeconds);
    void CancelHide();
    eng::Coroutine pendingHide_;
};

}  // namespace game
