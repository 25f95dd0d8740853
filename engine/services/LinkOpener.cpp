// SDL_OpenURL hands the address to the desktop (xdg-open); it needs SDL's video subsystem, so a
// headless run only logs what it would have opened.
#include "engine/services/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {
namespace {

// Function-local static, built on first use, so a handler can be set even during static
// initialisation. Returned by reference: SetHandler assigns the very object OpenSetting calls.
std::function<bool(const std::string&)>& Handler() {
    static std::function<bool(const std::string&)> handler;
    return handler;
}

std::string LowerScheme(std::string_view address) {
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(address.substr(0, colon));
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    for (char& c : scheme) {
        // The character functions are undefined for negative values, which a plain char above 127
        // can be.
        unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

bool OpenWithSystem(const std::string& address) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("link: no video, not opening {}", address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warn("link: cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    Log::Info("link: opened {}", address);
    return true;
}

}  // namespace

bool LinkOpener::IsAllowed(std::string_view address) {
    constexpr std::array<std::string_view, 3> allowed = {"http", "https", "market"};
    bool plain = std::none_of(address.begin(), address.end(), [](unsigned char c) {
        return std::iscntrl(c) || std::isspace(c);
    });
    std::string scheme = LowerScheme(address);
    // Something must follow the colon: "http:" has 5 characters, not more than 4 + 1, so it is
    // refused.
    return plain && std::find(allowed.begin(), allowed.end(), scheme) != allowed.end() &&
           address.size() > scheme.size() + 1;
}

bool LinkOpener::OpenSetting(std::string_view settingKey) {
    std::optional<std::string> address = Settings::Get(settingKey);
    if (!address || address->empty()) {
        Log::Warn("link: setting \"{}\" has no address; nothing opened", settingKey);
        return false;
    }
    // Checked before the handler is consulted, so a replacement handler receives accepted
    // addresses only, just as the system opener does.
    if (!IsAllowed(*address)) {
        Log::Warn("link: setting \"{}\" holds \"{}\", not an http, https or market address; refused",
                  settingKey, *address);
        return false;
    }
    if (Handler()) return Handler()(*address);
    return OpenWithSystem(*address);
}

void LinkOpener::SetHandler(std::function<bool(const std::string& address)> handler) {
    Handler() = std::move(handler);
}

}  // namespace eng
