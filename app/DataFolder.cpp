#include "app/DataFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace app {
namespace {

// The XDG rules say an empty or relative XDG_DATA_HOME is to be ignored; the per-user folder
// lookup would otherwise build "/Ironshift/..." at the file system's root (or a folder under
// whatever the current directory is). Unsetting it lets the lookup fall back to ~/.local/share.
void IgnoreUnusableXdgDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] != '/') unsetenv("XDG_DATA_HOME");
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::string& requested, std::string& error) {
    std::filesystem::path dir;
    if (!requested.empty()) {
        dir = requested;
    } else {
        IgnoreUnusableXdgDataHome();
        char* pref = SDL_GetPrefPath("Ironshift", "ironshift");
        if (!pref) {
            error = std::string("no per-user data folder: ") + SDL_GetError();
            return {};
        }
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot use data folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder");
        return {};
    }
    return dir;
}

}  // namespace app
