// The scoring rules of a highway run: distance scored faster the quicker the car goes, a bonus for
// every car overtaken, a growing bonus for near misses in quick succession, a bonus for every
// traffic car wrecked, and what the run's points are worth in coins and diamonds.
#pragma once

namespace highway {

struct ScoreRules {
    float pointsPerMetre = 1.0f;           ///< at or below cruiseKmh; default 1
    float cruiseKmh = 80.0f;               ///< distance scores at the base rate up to here; default 80
    float kmhPerExtraMultiplier = 40.0f;   ///< each this many km/h above cruise adds 1× to the rate; default 40
    int overtakePoints = 50;               ///< per car passed; default 50
    int nearMissPoints = 150;              ///< first near miss of a chain; the chain multiplies it; default 150
    int maxCombo = 5;                      ///< the chain multiplier stops here; default 5
    float comboWindow = 4.0f;              ///< seconds a chain stays open after a near miss; default 4
    int destroyedTrafficPoints = 300;      ///< per traffic car wrecked; default 300
    int pointsPerCoin = 20;                ///< default 20
    float metresPerDiamond = 1000.0f;      ///< default 1000
};

class RunScore {
public:
    explicit RunScore(const ScoreRules& rules = {}) : rules_(rules) {}

    /// Distance scoring multiplier at `kmh`: 1 up to cruise, then 1 more per kmhPerExtraMultiplier.
    float SpeedMultiplier(float kmh) const;
    /// `metres` driven forward at `kmh` over `seconds`: distance points, and the chain's clock runs.
    void Drive(float metres, float kmh, float seconds);
    /// A car passed; returns the points paid.
    int Overtake();
    /// A car passed within a hair; returns the points paid (the chain's multiplier included).
    int NearMiss();
    /// A traffic car wrecked; returns the points paid.
    int DestroyedTraffic();

    int points() const;
    float metres() const { return metres_; }
    int overtakes() const { return overtakes_; }
    int nearMisses() const { return nearMisses_; }
    int destroyed() const { return destroyed_; }
    /// Multiplier the next near miss gets (1 when no chain is open).
    int combo() const;
    int coins() const;
    int diamonds() const;
    const ScoreRules& rules() const { return rules_; }

private:
    ScoreRules rules_;
    double distancePoints_ = 0.0;
    int bonusPoints_ = 0;
    float metres_ = 0.0f;
    int overtakes_ = 0, nearMisses_ = 0, destroyed_ = 0;
    int chain_ = 0;
    float comboTimeLeft_ = 0.0f;
};

}  // namespace highway
