/*
 * Converts between calendar moments, second counts since 1970 and the fixed text layout. The
 * lenient parser reads fields by position, turns them into one second count and converts that
 * back, so the round trip itself carries days, hours, minutes and seconds into range. The strict
 * reader does no carrying and rejects whatever is not already exact. Both directions rest on the
 * same day arithmetic, in which years begin on 1 March.
 */
#include "core/DateTimeText.h"

#include <cstdio>

namespace tw {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Rounds towards minus infinity where C++ division truncates towards zero: -1 / 86400 gives 0 with
// a remainder of -1, which is lowered to -1. Moments before 1970 depend on this.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The field's leading number: blanks skipped, an optional sign, digits; 0
// when there is none. Characters past the text's end read as absent.
int fieldValue(std::string_view text, std::size_t first, std::size_t length) {
    // substr throws when the start lies past the end, so a short text has to be caught here.
    if (first >= text.size()) return 0;
    std::string_view field = text.substr(first, length);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    // The sign is consumed in the same step that tests it, so the digit loop starts behind it.
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
    int value = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') value = value * 10 + (field[i++] - '0');
    return negative ? -value : value;
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly and must be 1 to 12; isValid checks it before it calls
    // here.
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool isValid(const DateTime& m) {
    return m.year >= kMinDateYear && m.year <= kMaxDateYear && m.month >= 1 && m.month <= 12 && m.day >= 1 &&
           m.day <= daysInMonth(m.year, m.month) && m.hour >= 0 && m.hour <= 23 && m.minute >= 0 && m.minute <= 59 &&
           m.second >= 0 && m.second <= 59;
}

}  // namespace

std::int64_t DaysFromCivil(int year, int month, int day) {
    // Days from civil, counted from 1 March of year 0 so that leap days end a year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // The Gregorian calendar repeats every 400 years, or 146097 days. Flooring keeps yoe within 0
    // to 399 for negative years too.
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // March becomes 0, January 10 and February 11.
    const std::int64_t mp = (month + 9) % 12;
    // The integer formula gives the days before month mp: 0 for March, 155 / 5 = 31 for April and
    // 308 / 5 = 61 for May.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970.
    return era * 146097 + doe - 719468;
}

std::int64_t SecondsSinceEpoch(const DateTime& m) {
    return DaysFromCivil(m.year, m.month, m.day) * kSecondsPerDay + m.hour * 3600 + m.minute * 60 + m.second;
}

// The inverse of SecondsSinceEpoch. A count of -1 gives day -1 and second of day 86399, hence
// 31.12.1969 23:59:59.
DateTime DateTimeFromSeconds(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term guards the final day of the
    // era: 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime m;
    m.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a year that began in March, so they belong to the next civil
    // year.
    m.year = static_cast<int>(yoe + era * 400 + (m.month <= 2 ? 1 : 0));
    m.hour = static_cast<int>(secondOfDay / 3600);
    m.minute = static_cast<int>(secondOfDay / 60 % 60);
    m.second = static_cast<int>(secondOfDay % 60);
    return m;
}

std::string DateTimeText(const DateTime& m) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", m.day, m.month, m.year, m.hour, m.minute,
                  m.second);
    return buffer;
}

std::string ParseDateTimeString(std::string_view text) {
    const std::int64_t day = fieldValue(text, 0, 2);
    const std::int64_t month = fieldValue(text, 3, 2);
    const std::int64_t year = fieldValue(text, 6, 4);
    const std::int64_t hour = fieldValue(text, 11, 2);
    const std::int64_t minute = fieldValue(text, 14, 2);
    const std::int64_t second = fieldValue(text, 17, 2);

    // Month carry first (month 13 is January of the next year), then the day
    // counts from the first of that month (day 0 is the last of the month before).
    const std::int64_t monthIndex = month - 1;
    // Flooring carries downwards as well: month 0 has index -1 and becomes December of the year
    // before.
    const std::int64_t carriedYear = year + floorDiv(monthIndex, 12);
    const int carriedMonth = static_cast<int>(monthIndex - floorDiv(monthIndex, 12) * 12) + 1;
    // One year of slack on each side, because the day can still carry back into range: "00.13.9999
    // 00:00:00" starts from January 10000 and ends on 31.12.9999. The exact limit is tested after
    // the carry.
    if (carriedYear < kMinDateYear - 1 || carriedYear > kMaxDateYear + 1) return {};
    const std::int64_t days = DaysFromCivil(static_cast<int>(carriedYear), carriedMonth, 1) + (day - 1);
    const std::int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;

    const DateTime moment = DateTimeFromSeconds(seconds);
    if (moment.year < kMinDateYear || moment.year > kMaxDateYear) return {};
    return DateTimeText(moment);
}

std::optional<DateTime> ReadDateTimeText(std::string_view text) {
    // The length test comes first, so the indexing that follows stays within the text.
    if (text.size() != 19 || text[2] != '.' || text[5] != '.' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // fieldValue would accept blanks and signs, so each digit position is checked before it is
    // used.
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15, 17, 18})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    DateTime m;
    m.day = fieldValue(text, 0, 2);
    m.month = fieldValue(text, 3, 2);
    m.year = fieldValue(text, 6, 4);
    m.hour = fieldValue(text, 11, 2);
    m.minute = fieldValue(text, 14, 2);
    m.second = fieldValue(text, 17, 2);
    if (!isValid(m)) return std::nullopt;
    return m;
}

}  // namespace tw
