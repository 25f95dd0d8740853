// The addresses the menu opens: the game's own store page, more games and the privacy policy.
// They are settings (settings.ini or --set), so a store build changes them without code; the
// link opener refuses anything that is not one of them.
#pragma once

namespace game::MenuLinks {

inline constexpr const char* kStorePage = "links.storePage";      ///< default: market page of app.identifier
inline constexpr const char* kMoreGames = "links.moreGames";      ///< default: the studio's games page
inline constexpr const char* kPrivacyPolicy = "links.privacyPolicy";  ///< default: the studio's privacy page

/// Registers the defaults of the three keys. Safe to call again; the store page follows the
/// current app identifier each time.
void RegisterDefaults();
/// Opens the game's store page (its default follows "app.identifier"). False when refused.
bool OpenStorePage();

}  // namespace game::MenuLinks
