// Where saved progress, analytics and the log live.
#pragma once

#include <filesystem>
#include <string>

namespace app {

/// The folder given on the command line, or the per-user folder (an empty or relative
/// XDG_DATA_HOME counts as unset); created when missing.
/// Returns an empty path (with the reason in `error`) when it cannot be made.
std::filesystem::path ResolveDataFolder(const std::string& requested, std::string& error);

}  // namespace app
