// The menu scene "MAINMENU" (build index 1): the main menu over a 3D yard of showpieces, the
// character screen and its showroom, modes, levels, offers and pop-ups.
#pragma once

namespace content {

/// Registers "MAINMENU" at build index 1.
void RegisterMenuScene();

}  // namespace content
