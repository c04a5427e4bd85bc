#pragma once
// Date-and-time texts in one fixed, locale-independent layout,
// "DD.MM.YYYY HH:MM:SS", so that what ParseDateTimeString writes is read
// back as the same moment on every system.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct DateTime {
    int year = 1;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to the month's length
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
    bool operator==(const DateTime&) const = default;
};

// Years a date may hold (four digits in the text).
inline constexpr int kMinDateYear = 1;
inline constexpr int kMaxDateYear = 9999;

// Reads "DD.MM.YYYY HH:MM:SS" by position (separators are not read; a field
// that is no number counts 0; a short text lacks its last fields), carries
// parts out of their ranges (month 13 is January of the next year, day 0
// the last day of the month before, minute 60 the next hour) and returns
// the moment in the same layout. A moment outside kMinDateYear to
// kMaxDateYear gives an empty text.
std::string ParseDateTimeString(std::string_view text);

// The reader of ParseDateTimeString's result: exactly the fixed layout with
// every field in its range, else nothing.
std::optional<DateTime> ReadDateTimeText(std::string_view text);

// The fixed-layout text of a valid moment.
std::string DateTimeText(const DateTime& moment);

// Days since 1 January 1970 (negative before it), proleptic Gregorian.
std::int64_t DaysFromCivil(int year, int month, int day);
// Seconds since 1 January 1970 00:00:00 of a moment.
std::int64_t SecondsSinceEpoch(const DateTime& moment);
// The moment of a second count since 1 January 1970 (floor division).
DateTime DateTimeFromSeconds(std::int64_t seconds);

}  // namespace tw
