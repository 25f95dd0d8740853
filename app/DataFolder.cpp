#include "app/DataFolder.h"

#include <SDL.h>

namespace app {

std::filesystem::path ResolveDataFolder(const std::string& requested, std::string& error) {
    std::filesystem::path dir;
    if (!requested.empty()) {
        dir = requested;
    } else {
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
