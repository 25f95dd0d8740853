// A default route is the cheapest honest sign of a connection: a device without one cannot reach
// anything, and asking the kernel costs two reads of small /proc files. It cannot tell a captive
// portal from the internet; nothing the game offers needs more than "probably online".
#include "engine/services/Network.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace eng {
namespace {

std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), {}};
}

// RTF_UP and RTF_REJECT from <linux/route.h>; both route tables use them. The kernel keeps
// a rejecting IPv6 default route ("unreachable") when there is no real one.
constexpr unsigned long RouteUp = 0x0001;
constexpr unsigned long RouteReject = 0x0200;

bool Usable(const std::string& flagsHex) {
    try {
        unsigned long flags = std::stoul(flagsHex, nullptr, 16);
        return (flags & RouteUp) != 0 && (flags & RouteReject) == 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

bool Network::HasDefaultRouteV4(std::string_view procNetRoute) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ..., first line a header.
    std::istringstream in{std::string(procNetRoute)};
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f = Fields(line);
        if (f.size() < 8) continue;
        if (f[0] != "lo" && f[1] == "00000000" && f[7] == "00000000" && Usable(f[3])) return true;
    }
    return false;
}

bool Network::HasDefaultRouteV6(std::string_view procNetIpv6Route) {
    // dest destLen src srcLen nextHop metric refCnt use flags iface; no header.
    std::istringstream in{std::string(procNetIpv6Route)};
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = Fields(line);
        if (f.size() < 10) continue;
        if (f[9] != "lo" && f[0] == std::string(32, '0') && f[1] == "00" && Usable(f[8])) return true;
    }
    return false;
}

bool Network::IsReachable() {
    if (Forced()) return *Forced();
    return HasDefaultRouteV4(ReadAll("/proc/net/route")) || HasDefaultRouteV6(ReadAll("/proc/net/ipv6_route"));
}

void Network::SetOverride(std::optional<bool> reachable) { Forced() = reachable; }

std::optional<bool> Network::override() { return Forced(); }

}  // namespace eng
