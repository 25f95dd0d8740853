// Runs the game: opens the data folder and the services, the engine and (unless headless) the
// window, registers the scenes, and drives the frame loop until told to stop.
#pragma once

#include "app/CommandLine.h"

namespace app {

/// Returns the process exit code.
int RunApp(const Options& options);

}  // namespace app
