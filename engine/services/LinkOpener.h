// Opens web and store pages (more games, privacy policy, the game's store page) in the system
// browser. Only addresses named by a setting can be opened, so nothing the game shows or
// receives can turn into a link by accident.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class LinkOpener {
public:
    /// Opens the address held by the setting settingKey. Refuses (warning, false) when the
    /// setting is absent or its scheme is not http, https or market. Headless: logs and says true.
    static bool OpenSetting(std::string_view settingKey);
    /// Replaces the real opener (tests); an empty function restores it.
    static void SetHandler(std::function<bool(const std::string& address)> handler);
    /// True for an address the opener accepts: scheme http, https or market, no spaces or controls.
    static bool IsAllowed(std::string_view address);
};

}  // namespace eng
