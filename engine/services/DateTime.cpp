// Calendar arithmetic comes from the date library; the local offset from the C library
// (tm_gmtoff), which needs no time zone database.
#include "engine/services/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace eng {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Converts between tick-based instants, calendar text and elapsed time. A DateTime pairs a UTC
// moment with the offset it is shown in: arithmetic works on the moment, while ToRoundTrip adds
// the offset and ParseRoundTrip subtracts it again. Double inputs pass through ToTicks, and
// parsing goes through Reader, which consumes text strictly from left to right. The override held
// here is shared by the whole process and replaces the clock in Now until it is set to empty.
std::optional<DateTime>& NowOverride() {
    static std::optional<DateTime> now;
    return now;
}

// Rounds to the nearest tick and saturates instead of overflowing on absurd inputs.
Ticks ToTicks(double seconds) {
    double ticks = seconds * static_cast<double>(Ticks::period::den);
    // Half the integer range leaves headroom for adding a saturated span to an ordinary moment.
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    // NaN fails both comparisons below and would otherwise reach llround, which has no defined
    // result for it.
    if (std::isnan(ticks)) return Ticks{0};
    if (ticks > limit) return Ticks{static_cast<std::int64_t>(limit)};
    if (ticks < -limit) return Ticks{static_cast<std::int64_t>(-limit)};
    return Ticks{std::llround(ticks)};
}

// A small strict reader: the text is saved progress, so anything unexpected is a failure,
// never a guess.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    // Demands exactly count digits. The position moves only on success, but value may be
    // overwritten even on failure.
    bool Digits(int count, int& value) {
        if (at + count > text.size()) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            char c = text[at + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        at += count;
        return true;
    }
    // Consumes the character only on a match, so it also serves to test for optional parts.
    bool Char(char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool Done() const { return at == text.size(); }
};

std::string TwoDigits(int value) {
    // The width in the format counts the minus sign, so -5 would print as -5; writing the sign
    // separately gives -05.
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(ToTicks(s)); }
TimeSpan TimeSpan::FromHours(double h) { return TimeSpan(ToTicks(h * 3600.0)); }
TimeSpan TimeSpan::FromDays(double d) { return TimeSpan(ToTicks(d * 86400.0)); }

int TimeSpan::Days() const { return static_cast<int>(std::chrono::duration_cast<days>(length).count()); }
// Casts and remainders truncate towards zero, so the parts of a negative span are negative too:
// -90 minutes gives -1 hour and -30 minutes.
int TimeSpan::Hours() const { return static_cast<int>(std::chrono::duration_cast<hours>(length).count() % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(std::chrono::duration_cast<minutes>(length).count() % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(std::chrono::duration_cast<seconds>(length).count() % 60); }
double TimeSpan::TotalSeconds() const { return std::chrono::duration<double>(length).count(); }
double TimeSpan::TotalHours() const { return TotalSeconds() / 3600.0; }
double TimeSpan::TotalDays() const { return TotalSeconds() / 86400.0; }

// Whole days are dropped: a span of 25 hours prints as 01:00:00.
std::string FormatHms(TimeSpan span) {
    return TwoDigits(span.Hours()) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

DateTime::Utc DateTime::MinMoment() {
    return Utc(date::sys_days(date::year{1} / 1 / 1).time_since_epoch());
}

DateTime DateTime::MinValue() { return DateTime(); }

DateTime DateTime::Now() {
    if (NowOverride()) return *NowOverride();
    auto now = std::chrono::floor<Ticks>(std::chrono::system_clock::now());
    // localtime_r takes whole seconds; the fraction stays in now. Looking up this very instant
    // gives the offset in force now, daylight saving included.
    std::time_t whole = std::chrono::system_clock::to_time_t(std::chrono::floor<seconds>(now));
    std::tm local{};
    localtime_r(&whole, &local);
    // Offsets are whole minutes everywhere today; the text cannot hold seconds anyway.
    return DateTime(now, minutes(local.tm_gmtoff / 60));
}

void DateTime::SetNowOverride(std::optional<DateTime> now) { NowOverride() = now; }

std::string DateTime::ToRoundTrip() const {
    Utc local = moment + shownOffset;
    // Floor, unlike a cast, also rounds down before 1970, so sinceMidnight is never negative: one
    // tick before the epoch becomes 23:59:59.9999999 on 31 December 1969.
    auto day = std::chrono::floor<days>(local);
    date::year_month_day ymd{date::sys_days(day.time_since_epoch())};
    Ticks sinceMidnight = local - day;
    auto h = std::chrono::duration_cast<hours>(sinceMidnight);
    auto m = std::chrono::duration_cast<minutes>(sinceMidnight - h);
    auto s = std::chrono::duration_cast<seconds>(sinceMidnight - h - m);
    Ticks fraction = sinceMidnight - h - m - s;
    // The sign is printed once on its own, so -90 minutes reads -01:30.
    minutes offsetAbs = shownOffset < minutes(0) ? -shownOffset : shownOffset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", int(ymd.year()),
                       unsigned(ymd.month()), unsigned(ymd.day()), h.count(), m.count(), s.count(),
                       fraction.count(), shownOffset < minutes(0) ? '-' : '+', offsetAbs.count() / 60,
                       offsetAbs.count() % 60);
}

// Checks the shape first and the ranges afterwards; any mismatch or leftover text gives nullopt.
// The offset, or Z, is mandatory.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Reader r{text};
    int year, month, day, hour, minute, second;
    if (!(r.Digits(4, year) && r.Char('-') && r.Digits(2, month) && r.Char('-') && r.Digits(2, day) &&
          r.Char('T') && r.Digits(2, hour) && r.Char(':') && r.Digits(2, minute) && r.Char(':') &&
          r.Digits(2, second)))
        return std::nullopt;

    std::int64_t fraction = 0;
    if (r.Char('.')) {
        int digits = 0, digit;
        // Stops after seven digits, the resolution of a tick. An eighth is left unread and then
        // fails the offset check.
        while (digits < 7 && r.Digits(1, digit)) {
            fraction = fraction * 10 + digit;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions up to ticks: .5 is read as 5 and becomes 5000000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }

    minutes offset{0};
    if (!r.Char('Z')) {
        int sign = r.Char('+') ? 1 : r.Char('-') ? -1 : 0;
        int offsetHours, offsetMinutes;
        if (sign == 0 || !r.Digits(2, offsetHours) || !r.Char(':') || !r.Digits(2, offsetMinutes))
            return std::nullopt;
        // Accepts offsets up to 14:00 either way, that limit included.
        if (offsetHours > 14 || offsetMinutes > 59 || (offsetHours == 14 && offsetMinutes > 0))
            return std::nullopt;
        offset = sign * (hours(offsetHours) + minutes(offsetMinutes));
    }
    if (!r.Done()) return std::nullopt;

    date::year_month_day ymd{date::year{year}, date::month{unsigned(month)}, date::day{unsigned(day)}};
    // ok() rejects days that don't exist, such as 30 February. Second 60 is refused too, so leap
    // seconds don't parse.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    Utc local = Utc(date::sys_days(ymd).time_since_epoch()) + hours(hour) + minutes(minute) +
                seconds(second) + Ticks(fraction);
    // The text holds local time, so the offset is subtracted: 12:00 at +02:00 is stored as 10:00
    // UTC.
    return DateTime(local - offset, offset);
}

DateTime DateTime::AddSeconds(double s) const { return *this + TimeSpan(ToTicks(s)); }
DateTime DateTime::AddHours(double h) const { return AddSeconds(h * 3600.0); }
// A day is always 86400 seconds and the shown offset is kept, so crossing a daylight saving change
// doesn't adjust the clock time.
DateTime DateTime::AddDays(double d) const { return AddSeconds(d * 86400.0); }

DateTime DateTime::operator+(TimeSpan span) const { return DateTime(moment + span.ticks(), shownOffset); }
DateTime DateTime::operator-(TimeSpan span) const { return DateTime(moment - span.ticks(), shownOffset); }
// Offsets play no part: 12:00 at +02:00 minus 10:00 UTC on the same date is zero.
TimeSpan DateTime::operator-(const DateTime& other) const { return TimeSpan(moment - other.moment); }

}  // namespace eng
