/*
 * Adds up a run from two sums: distance points, kept as a double with their fractions, and whole
 * bonus points from events. Drive also runs down the near-miss clock, so a chain can expire only
 * through its calls. Coins and diamonds are worked out from the totals when asked for.
 */
#include "packages/highway/RunScore.h"

#include <algorithm>
#include <cmath>

namespace highway {

float RunScore::SpeedMultiplier(float kmh) const {
    if (rules_.kmhPerExtraMultiplier <= 0.0f) return 1.0f;
    // With the defaults 100 km/h gives 1.5 and 120 km/h gives 2.
    return 1.0f + std::max(0.0f, kmh - rules_.cruiseKmh) / rules_.kmhPerExtraMultiplier;
}

void RunScore::Drive(float metres, float kmh, float seconds) {
    // Backing up neither scores nor takes points away.
    if (metres > 0.0f) {
        metres_ += metres;
        distancePoints_ += static_cast<double>(metres) * rules_.pointsPerMetre * SpeedMultiplier(kmh);
    }
    if (comboTimeLeft_ > 0.0f) {
        comboTimeLeft_ -= seconds;
        if (comboTimeLeft_ <= 0.0f) chain_ = 0;
    }
}

int RunScore::Overtake() {
    ++overtakes_;
    bonusPoints_ += rules_.overtakePoints;
    return rules_.overtakePoints;
}

int RunScore::NearMiss() {
    // Read before the chain grows, so the first near miss pays the single rate: by default 150,
    // 300, 450, 600, then 750 from the fifth on.
    const int paid = rules_.nearMissPoints * combo();
    ++nearMisses_;
    chain_ = comboTimeLeft_ > 0.0f ? chain_ + 1 : 1;
    comboTimeLeft_ = rules_.comboWindow;
    bonusPoints_ += paid;
    return paid;
}

int RunScore::DestroyedTraffic() {
    ++destroyed_;
    bonusPoints_ += rules_.destroyedTrafficPoints;
    return rules_.destroyedTrafficPoints;
}

int RunScore::combo() const {
    if (comboTimeLeft_ <= 0.0f) return 1;
    // The inner max keeps a maxCombo of zero or less from wiping out the bonus.
    return std::min(chain_ + 1, std::max(1, rules_.maxCombo));
}

int RunScore::points() const { return static_cast<int>(std::floor(distancePoints_)) + bonusPoints_; }

int RunScore::coins() const { return rules_.pointsPerCoin > 0 ? points() / rules_.pointsPerCoin : 0; }

int RunScore::diamonds() const {
    return rules_.metresPerDiamond > 0.0f ? static_cast<int>(metres_ / rules_.metresPerDiamond) : 0;
}

}  // namespace highway
