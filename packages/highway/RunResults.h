// The results of a highway run: pays the run's coins and diamonds into the game's balances and
// puts the run in the score table, exactly once however often the screen is shown or tapped.
#pragma once

#include "engine/core/Behaviour.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/ScoreTable.h"

#include <functional>
#include <string>

namespace highway {

struct RunSummary {
    int score = 0, metres = 0, overtakes = 0, nearMisses = 0, destroyed = 0;
    int coins = 0, diamonds = 0;
    int body = 0;
    RunEnd end = RunEnd::None;
};

/// What a racer's run comes to.
RunSummary SummaryOf(const HighwayRacer& racer, int body);

class RunResults final : public eng::Behaviour {
public:
    std::string coinsKey = "CashEarned";         ///< the balance the coins go to
    std::string diamondsKey = "DiamondsEarned";  ///< the balance the diamonds go to
    std::string scoreKey = ScoreTable::kDefaultKey;
    /// After paying: the run, its rank in the table (-1: not in it) and the best score now.
    std::function<void(const RunSummary&, int rank, int best)> onPaid;

    /// Pays `run` into the balances and the table; false (and nothing changes) once paid.
    bool Pay(const RunSummary& run);
    bool paid() const { return paid_; }
    int rank() const { return rank_; }

private:
    bool paid_ = false;
    int rank_ = -1;
};

}  // namespace highway
