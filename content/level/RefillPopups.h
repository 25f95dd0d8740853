// The pop-ups of the refills after the free first one: a 3-second countdown to the rewarded
// video that pays a health portal or a nitro station, with CANCEL, and the notices shown instead
// when there is no connection.
#pragma once

namespace game {
class MainManager;
}

namespace content {

/// Call after the bodies carry their PowersHandlers; `character` picks the bus that plays.
void BuildRefillPopups(game::MainManager& mm, int character);

}  // namespace content
