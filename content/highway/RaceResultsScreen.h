// The screen that closes a highway run: how it ended, the score against the best, what the run
// did, the coins and diamonds it paid into the balances, and RACE AGAIN or MENU. Also the pause
// panel (the PAUSE button or Escape), which can end the run early.
#pragma once

namespace highway {
class HighwayRacer;
}

namespace content::highway {

/// Builds the results and pause panels for `racer`, driven by `body` (for the score table), and
/// wires the end of the run to pay and show the results.
void BuildRaceResults(::highway::HighwayRacer& racer, int body);

}  // namespace content::highway
