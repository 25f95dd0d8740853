// Dates and times for the daily reward calendar and the countdown prize: the device's local time,
// the round-trip text kept in saved progress ("2026-12-23T14:05:09.1234567+01:00"), and spans.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace eng {

/// The resolution of every date and span: 100 ns, the seventh fractional digit of the text.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A signed length of time. Components (Days, Hours, ...) are truncated toward zero and carry
/// the sign, so -1 h 30 min has Hours() -1 and Minutes() -30.
class TimeSpan {
public:
    /// A zero-length span.
    constexpr TimeSpan() = default;
    /// A span of exactly this many ticks.
    constexpr explicit TimeSpan(Ticks ticks) : length(ticks) {}
    /// A span of this many seconds, rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    /// A span of this many hours, rounded to the nearest tick.
    static TimeSpan FromHours(double hours);
    /// A span of this many days, rounded to the nearest tick.
    static TimeSpan FromDays(double days);

    /// The exact length in ticks.
    constexpr Ticks ticks() const { return length; }
    /// Whole days.
    int Days() const;
    /// Whole hours left after the days, -23..23.
    int Hours() const;
    /// Whole minutes left after the hours, -59..59.
    int Minutes() const;
    /// Whole seconds left after the minutes, -59..59.
    int Seconds() const;
    /// The whole length in seconds, with fractions.
    double TotalSeconds() const;
    /// The whole length in hours, with fractions.
    double TotalHours() const;
    /// The whole length in days, with fractions.
    double TotalDays() const;

    /// Sum, difference and negation of spans, exact to the tick.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(length + other.length); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(length - other.length); }
    constexpr TimeSpan operator-() const { return TimeSpan(-length); }
    /// Longer spans compare greater.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    Ticks length{0};
};

/// "hh:mm:ss" from the span's Hours, Minutes and Seconds, two digits each ("-05" when negative).
/// Days are not shown: the countdowns that use it stay under a day.
std::string FormatHms(TimeSpan span);

/// A moment, with the UTC offset it is shown in. Arithmetic moves the moment and keeps the
/// offset; comparisons and differences use the moment only, so a date read back from a text
/// written in another time zone still compares correctly.
class DateTime {
public:
    using Utc = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    /// MinValue.
    DateTime() = default;
    /// The moment utc, shown at offset (east of UTC positive).
    DateTime(Utc utc, std::chrono::minutes offset) : moment(utc), shownOffset(offset) {}

    /// The device's local time now (the override when one is set).
    static DateTime Now();
    /// Makes Now return this value (tests, the calendar's test buttons); nullopt restores the clock.
    static void SetNowOverride(std::optional<DateTime> now);
    /// The earliest date: 0001-01-01T00:00:00 at offset 0.
    static DateTime MinValue();

    /// "2026-12-23T14:05:09.1234567+01:00": local date and time, 7 fractional digits, offset.
    std::string ToRoundTrip() const;
    /// Reads a round-trip text (1 to 7 fractional digits, "Z" or ±hh:mm); nullopt when it is not one.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    /// This moment plus seconds (negative goes back), rounded to the tick.
    DateTime AddSeconds(double seconds) const;
    /// This moment plus hours.
    DateTime AddHours(double hours) const;
    /// This moment plus days of 24 hours.
    DateTime AddDays(double days) const;

    /// This moment moved forward by span, same offset.
    DateTime operator+(TimeSpan span) const;
    /// This moment moved back by span, same offset.
    DateTime operator-(TimeSpan span) const;
    /// The span from other to this.
    TimeSpan operator-(const DateTime& other) const;
    /// Same moment, whatever the offsets.
    bool operator==(const DateTime& other) const { return moment == other.moment; }
    /// Earlier moments compare less, whatever the offsets.
    auto operator<=>(const DateTime& other) const { return moment <=> other.moment; }

    /// The moment as UTC.
    Utc utc() const { return moment; }
    /// The offset it is shown in.
    std::chrono::minutes offset() const { return shownOffset; }

private:
    Utc moment = MinMoment();
    std::chrono::minutes shownOffset{0};

    static Utc MinMoment();
};

}  // namespace eng
