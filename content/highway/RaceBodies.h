// What the player can race on the highway: every character's car and bus, each with the handling
// that suits it, and the one built for a run.
#pragma once

#include "packages/highway/EntryPanel.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace content::highway {

/// Body `i` is character i / 2's car (even i) or bus (odd i).
inline constexpr int kRaceBodyCount = 10;
/// The entry panel's list, in body order ("BLAZE CAR", "BLAZE BUS", ...).
std::vector<::highway::BodyChoice> RaceBodyChoices();
/// Whether the player owns the character (the character screen's "UnlockPlayer" keys; the
/// first character is always owned).
bool OwnsCharacter(int character);
/// Builds body `i` (clamped into range) as a drivable vehicle with its handling, tag "Player".
eng::GameObject& MakeRaceBody(int i);

}  // namespace content::highway
