/*
 * Checks two ways of reading a date text and the arithmetic on seconds and days behind them.
 * ParseDateTimeString is lenient: it carries parts that are out of range and returns a normalised
 * text. ReadDateTimeText accepts only the exact layout and yields a moment or nothing. Seconds and
 * days count from 1 January 1970 and are negative before it.
 */
#include "core/DateTimeText.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(DateTimeText, ClockEpochReadsBackAsTheSameMoment) {
    const std::string text = ParseDateTimeString("01.01.2000 00:00:00");
    EXPECT_EQ(text, "01.01.2000 00:00:00");
    const auto moment = ReadDateTimeText(text);
    ASSERT_TRUE(moment);
    EXPECT_EQ(*moment, (DateTime{2000, 1, 1, 0, 0, 0}));
    // 30 years with 7 leap days make 10957 days of 86400 seconds.
    EXPECT_EQ(SecondsSinceEpoch(*moment), 946684800);
}

TEST(DateTimeText, PartsOutOfRangeCarry) {
    // In the row of nines, month 99 of 2000 is March 2008 and its day 99 is 7 June. 99 hours add 4
    // days and 3 hours, then 99 minutes and 99 seconds lead to 11 June, 04:40:39.
    const std::pair<const char*, const char*> cases[] = {
        {"15.06.2012 10:11:12", "15.06.2012 10:11:12"},
        {"01.13.1999 00:00:00", "01.01.2000 00:00:00"},  // month 13: January of the next year
        {"00.03.2000 00:00:00", "29.02.2000 00:00:00"},  // day 0: the last of the month before
        {"00.03.1900 00:00:00", "28.02.1900 00:00:00"},
        {"31.04.2001 00:00:00", "01.05.2001 00:00:00"},
        {"15.06.2012 10:60:00", "15.06.2012 11:00:00"},  // minute 60: the next hour
        {"31.12.1999 23:59:60", "01.01.2000 00:00:00"},
        {"01.00.2000 00:00:00", "01.12.1999 00:00:00"},
        {"99.99.2000 99:99:99", "11.06.2008 04:40:39"},
        {"xx.01.2000 00:00:00", "31.12.1999 00:00:00"},  // no number counts 0
        {" 5.06.2007 7 :08:09", "05.06.2007 07:08:09"},
        {"05.06.2007", "05.06.2007 00:00:00"},  // the time fields are missing
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ParseDateTimeString(in), out) << in;
}

TEST(DateTimeText, MomentsOutsideTheYearRangeGiveNoText) {
    // The range is checked after carrying: second 60 of the last minute of 9999 would fall in year
    // 10000.
    for (const char* text : {"31.12.9999 23:59:60", "00.00.0000 00:00:00", "", "01.01.0000 00:00:00"})
        EXPECT_EQ(ParseDateTimeString(text), "") << text;
    EXPECT_EQ(ParseDateTimeString("01.01.0001 00:00:00"), "01.01.0001 00:00:00");
    EXPECT_EQ(ParseDateTimeString("31.12.9999 23:59:59"), "31.12.9999 23:59:59");
}

TEST(DateTimeText, ReaderTakesOnlyTheFixedLayoutWithFieldsInRange) {
    for (const char* text : {"1.1.2000 00:00:00", "01/01/2000 00:00:00", "2000-01-01 00:00:00", "31.02.2000 00:00:00",
                             "29.02.1900 00:00:00", "01.01.2000 24:00:00", "01.01.2000 00:60:00",
                             "01.01.2000 00:00:00 ", "01.01.0000 00:00:00", "01.01.2000"})
        EXPECT_FALSE(ReadDateTimeText(text)) << text;
    EXPECT_EQ(ReadDateTimeText("29.02.2000 23:59:59"), (DateTime{2000, 2, 29, 23, 59, 59}));
}

TEST(DateTimeText, SecondCountsRoundTripAcrossTheWholeRange) {
    const std::int64_t first = SecondsSinceEpoch({1, 1, 1, 0, 0, 0});
    const std::int64_t last = SecondsSinceEpoch({9999, 12, 31, 23, 59, 59});
    std::int64_t previousDay = DaysFromCivil(1, 1, 1) - 1;
    // The step of 13 days, 1 hour and 7 seconds varies the time of day as well as the date. It
    // exceeds one day, so the day number must rise each time.
    for (std::int64_t s = first; s <= last; s += 86400 * 13 + 3607) {
        const DateTime m = DateTimeFromSeconds(s);
        ASSERT_EQ(SecondsSinceEpoch(m), s);
        ASSERT_EQ(ReadDateTimeText(DateTimeText(m)), m);
        const std::int64_t day = DaysFromCivil(m.year, m.month, m.day);
        ASSERT_GT(day, previousDay);
        previousDay = day;
    }
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    // Negative seconds must round down to the day before, not towards zero.
    EXPECT_EQ(DateTimeFromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

}  // namespace
}  // namespace tw
