// Network reachability: whether the device looks connected, asked before offering anything that
// needs the internet (rewarded videos, the spin wheel's video).
#pragma once

#include <optional>
#include <string_view>

namespace eng {

class Network {
public:
    /// True when a default route exists (IPv4 or IPv6) on an interface other than loopback, or
    /// the override when set. Reads two small /proc files: no DNS, no connection, never blocks.
    static bool IsReachable();
    /// Forces the answer (tests, `--offline`); nullopt goes back to the real check.
    static void SetOverride(std::optional<bool> reachable);
    /// The forced answer, if any.
    static std::optional<bool> override();

    /// True when the text of /proc/net/route has an up default route off loopback.
    static bool HasDefaultRouteV4(std::string_view procNetRoute);
    /// True when the text of /proc/net/ipv6_route has an up default route off loopback.
    static bool HasDefaultRouteV6(std::string_view procNetIpv6Route);
};

}  // namespace eng
