/*
 * Copies a racer's counts into a plain record, then pays that record's winnings into the stored
 * balances, enters it in the score table and reports the outcome through onPaid.
 */
#include "packages/highway/RunResults.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace highway {

RunSummary SummaryOf(const HighwayRacer& racer, int body) {
    const RunScore& s = racer.score();
    RunSummary r;
    r.score = s.points();
    r.metres = static_cast<int>(s.metres());
    r.overtakes = s.overtakes();
    r.nearMisses = s.nearMisses();
    r.destroyed = s.destroyed();
    r.coins = s.coins();
    r.diamonds = s.diamonds();
    r.body = body;
    r.end = racer.endReason();
    return r;
}

bool RunResults::Pay(const RunSummary& run) {
    if (paid_) return false;
    // Set before anything is paid, so a second call made from inside onPaid returns false.
    paid_ = true;
    // Winnings are never negative: a balance only grows here.
    const int coins = std::max(0, run.coins), diamonds = std::max(0, run.diamonds);
    eng::PlayerPrefs::SetInt(coinsKey, eng::PlayerPrefs::GetInt(coinsKey, 0) + coins);
    eng::PlayerPrefs::SetInt(diamondsKey, eng::PlayerPrefs::GetInt(diamondsKey, 0) + diamonds);
    ScoreTable table(scoreKey);
    // Add saves the whole table, so without loading first the stored runs would be replaced by
    // this one alone.
    table.Load();
    rank_ = table.Add({run.score, run.metres, run.body});
    eng::Log::Info("Highway run: {} points, {} m, paid {} coins and {} diamonds", run.score, run.metres, coins, diamonds);
    if (onPaid) onPaid(run, rank_, table.best());
    return true;
}

}  // namespace highway
