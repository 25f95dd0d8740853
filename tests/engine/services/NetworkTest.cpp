// Reachability: the override, and reading the kernel's route tables.
#include "engine/services/Network.h"

#include <gtest/gtest.h>

namespace {

// Covers the override that fixes the answer of IsReachable, and the two parsers that look for a
// default route in the kernel's IPv4 and IPv6 tables. The parsers take the table as text, so their
// results do not depend on the network of the machine running the tests. The override is shared by
// the process and there is no fixture here, so this test clears it itself. After that it checks
// just the override, because real reachability varies by machine.
TEST(NetworkTest, OverrideDecidesUntilCleared) {
    eng::Network::SetOverride(false);
    EXPECT_FALSE(eng::Network::IsReachable());
    eng::Network::SetOverride(true);
    EXPECT_TRUE(eng::Network::IsReachable());
    eng::Network::SetOverride(std::nullopt);
    EXPECT_EQ(eng::Network::override(), std::nullopt);
}

constexpr const char* V4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkTest, DefaultRouteV4) {
    struct Case {
        const char* name;
        const char* rows;
        bool expected;
    };
    // A default route has zeros for both destination and mask. Flags are hexadecimal with the
    // lowest bit meaning up, so 0003 counts and 0002 does not. The wifi case puts a subnet route
    // first, so the parser has to read past the first row.
    const Case cases[] = {
        {"default via eth0", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"wifi after a subnet route",
         "wlan0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
         "wlan0\t00000000\t010200C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         true},
        {"subnet only", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false},
        {"default route down", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"default on loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"no routes", "", false},
        {"garbage", "eth0 00000000 zz\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::Network::HasDefaultRouteV4(std::string(V4Header) + c.rows), c.expected);
    }
    // The header alone must not count as a route, nor a table without one.
    EXPECT_FALSE(eng::Network::HasDefaultRouteV4("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"));
}

TEST(NetworkTest, DefaultRouteV6) {
    // 32 hex digits of zero spell the empty 128-bit address, which is a default route when the
    // prefix length is 00 as well.
    const std::string any(32, '0');
    auto row = [&](const std::string& dest, const char* len, const char* flags, const char* iface) {
        return dest + " " + len + " " + any + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 " +
               flags + "     " + iface + "\n";
    };
    struct Case {
        const char* name;
        std::string rows;
        bool expected;
    };
    // The rejecting route on eth0 has the up bit set but also the reject bit, 00000200, so being
    // up is not enough. The link-local row fails on its destination and its prefix length of hex
    // 40, which is 64 bits.
    const Case cases[] = {
        {"default via eth0", row(any, "00", "00000003", "eth0"), true},
        {"kernel's unreachable default on lo", row(any, "00", "00200200", "lo"), false},
        {"rejecting default on eth0", row(any, "00", "00200201", "eth0"), false},
        {"link-local only", row("fe800000000000000000000000000000", "40", "00000001", "eth0"), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows go in without a header, because the IPv6 table has none.
        EXPECT_EQ(eng::Network::HasDefaultRouteV6(c.rows), c.expected);
    }
}

}  // namespace
