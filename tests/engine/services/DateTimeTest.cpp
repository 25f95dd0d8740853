// Dates: the round-trip text kept in saved progress, arithmetic, spans and the countdown text.
#include "engine/services/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using eng::DateTime;
using eng::TimeSpan;

// Checks dates by parsing text, doing arithmetic and comparing the formatted result, so one
// expectation often covers the parser and the formatter together. Valid texts go through Parse,
// which records a failure for a text that does not parse and hands back MinValue, letting the test
// carry on instead of reading an empty optional. Invalid texts call ParseRoundTrip directly,
// because there an empty result is the expected answer. The override of the current time is shared
// state, and the last test clears it before it reads the real clock.
DateTime Parse(std::string_view text) {
    std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) ADD_FAILURE() << "did not parse: " << text;
    return parsed.value_or(DateTime::MinValue());
}

TEST(DateTimeTest, RoundTripTextsComeBackUnchanged) {
    // These are edge values: both ends of the year range, a leap day, a fraction of one last
    // digit, and offsets of +14:00 and -12:00. The 1969 text lies before 1970 and has a fraction,
    // so a count from that epoch is negative and must not be rounded towards zero.
    const char* texts[] = {
        "2026-12-23T14:05:09.1234567+01:00",
        "0001-01-01T00:00:00.0000000+00:00",
        "9999-12-31T23:59:59.9999999+00:00",
        "2024-02-29T00:00:00.0000001-05:30",
        "1969-12-31T23:59:59.9999999+14:00",
        "2026-06-01T00:00:00.0000000-12:00",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The text must match exactly, so the offset has to be kept and not folded into UTC.
        EXPECT_EQ(Parse(text).ToRoundTrip(), text);
    }
    EXPECT_EQ(DateTime::MinValue().ToRoundTrip(), "0001-01-01T00:00:00.0000000+00:00");
}

TEST(DateTimeTest, ShorterFormsAreReadAndWrittenInFull) {
    struct Case {
        const char* text;
        const char* roundTrip;
    };
    // Short fractions are padded on the right, so .5 becomes .5000000 and .000123 becomes
    // .0001230, while Z is written as +00:00.
    const Case cases[] = {
        {"2026-12-23T13:05:09Z", "2026-12-23T13:05:09.0000000+00:00"},
        {"2026-12-23T13:05:09.5+01:00", "2026-12-23T13:05:09.5000000+01:00"},
        {"2026-12-23T13:05:09.000123Z", "2026-12-23T13:05:09.0001230+00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text).ToRoundTrip(), c.roundTrip);
    }
    // The same moment written in two time zones.
    EXPECT_EQ(Parse("2026-12-23T14:05:09.0000000+01:00"), Parse("2026-12-23T13:05:09Z"));
    // Half past midnight at +01:00 is 23:30 UTC on the previous day, so the two texts differ in
    // date but not in moment.
    EXPECT_EQ(Parse("2026-12-23T00:30:00.0000000+01:00") - Parse("2026-12-22T23:30:00Z"), TimeSpan());
}

TEST(DateTimeTest, TextsThatAreNotRoundTripDatesGiveNothing) {
    // Held as std::string because one text contains a NUL, which would cut a C string short. Its
    // explicit length of 21 is 19 characters of date and time, the NUL and the Z.
    const std::string texts[] = {
        "",
        "garbage",
        "2026-12-23",
        "2026-12-23T14:05:09",               // no offset
        "2026-12-23 14:05:09Z",
        "2026-12-23t14:05:09Z",
        "2026-13-01T00:00:00Z",
        "2026-00-10T00:00:00Z",
        "2026-02-29T00:00:00Z",              // not a leap year
        "2026-04-31T00:00:00Z",
        "0000-01-01T00:00:00Z",
        "2026-12-23T24:00:00Z",
        "2026-12-23T14:60:00Z",
        "2026-12-23T14:05:60Z",
        "2026-12-23T14:05:09.Z",
        "2026-12-23T14:05:09.12345678Z",     // eight digits
        "2026-12-23T14:05:09+1:00",
        "2026-12-23T14:05:09+0100",
        "2026-12-23T14:05:09+15:00",
        "2026-12-23T14:05:09+01:60",
        "2026-12-23T14:05:09Z ",
        " 2026-12-23T14:05:09Z",
        "2026-12-23T14:05:09.1234567+01:00x",
        "-2026-12-23T14:05:09Z",
        "20261-12-23T14:05:09Z",
        std::string("2026-12-23T14:05:09\0Z", 21),
        std::string(10000, '9'),
    };
    for (const std::string& text : texts) {
        // Cut to 40 characters so that the text of ten thousand digits does not flood a failure
        // message.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(DateTime::ParseRoundTrip(text), std::nullopt);
    }
}

TEST(DateTimeTest, AddingMovesTheMomentAndKeepsTheOffset) {
    const DateTime base = Parse("2026-12-31T23:59:59.0000000+01:00");
    EXPECT_EQ(base.AddSeconds(1).ToRoundTrip(), "2027-01-01T00:00:00.0000000+01:00");
    EXPECT_EQ(base.AddSeconds(0.25).ToRoundTrip(), "2026-12-31T23:59:59.2500000+01:00");
    EXPECT_EQ(base.AddHours(-1.5).ToRoundTrip(), "2026-12-31T22:29:59.0000000+01:00");
    // January and February 2027 have 31 + 28 = 59 days, so 60 days after 31 December is 1 March.
    EXPECT_EQ(base.AddDays(60).ToRoundTrip(), "2027-03-01T23:59:59.0000000+01:00");
    EXPECT_EQ(Parse("2024-02-28T12:00:00Z").AddDays(1).ToRoundTrip(), "2024-02-29T12:00:00.0000000+00:00");
    EXPECT_EQ((base + TimeSpan::FromHours(24)) - base, TimeSpan::FromDays(1));
    EXPECT_EQ((base - TimeSpan::FromSeconds(90)).ToRoundTrip(), "2026-12-31T23:58:29.0000000+01:00");
    // One ten-millionth of a second is the last digit the text can hold, so the addition must not
    // round it away.
    EXPECT_LT(base, base.AddSeconds(0.0000001));
}

TEST(DateTimeTest, SpanComponentsAndCountdownText) {
    struct Case {
        double seconds;
        int days, hours, minutes, secs;
        const char* hms;
    };
    // Parts are cut towards zero and each carries the sign: -5400 seconds is -1 hour and -30
    // minutes, hence "-01:-30:00". 90061 seconds is one day plus 3661, and the text leaves the day
    // out, so it reads the same as 3661.
    const Case cases[] = {
        {0, 0, 0, 0, 0, "00:00:00"},
        {59.9, 0, 0, 0, 59, "00:00:59"},
        {3661, 0, 1, 1, 1, "01:01:01"},
        {86399, 0, 23, 59, 59, "23:59:59"},
        {90061, 1, 1, 1, 1, "01:01:01"},
        {-5400, 0, -1, -30, 0, "-01:-30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TimeSpan span = TimeSpan::FromSeconds(c.seconds);
        EXPECT_EQ(span.Days(), c.days);
        EXPECT_EQ(span.Hours(), c.hours);
        EXPECT_EQ(span.Minutes(), c.minutes);
        EXPECT_EQ(span.Seconds(), c.secs);
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds);
        EXPECT_EQ(eng::FormatHms(span), c.hms);
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(2).TotalHours(), 48.0);
}

TEST(DateTimeTest, NowIsTheClockUnlessOverridden) {
    const DateTime fixed = Parse("2026-12-23T14:05:09.1234567+01:00");
    DateTime::SetNowOverride(fixed);
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), fixed.ToRoundTrip());
    // Must come before the drift check, which would otherwise measure the fixed date, and it keeps
    // that date out of later tests.
    DateTime::SetNowOverride(std::nullopt);

    auto drift = DateTime::Now().utc() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(5));
    // A text written now reads back as the same moment.
    DateTime now = DateTime::Now();
    // Equality holds only if Now carries nothing finer than the seven fraction digits the text can
    // store.
    EXPECT_EQ(Parse(now.ToRoundTrip()), now);
    // From the earliest date to now, as the calendar's reset does, stays exact.
    EXPECT_GT((now - DateTime::MinValue()).TotalDays(), 2025 * 365.0);
}

}  // namespace
