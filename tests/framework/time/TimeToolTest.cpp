/*
 * Checks the calendar arithmetic against a simulated clock in real time zones, chosen for their
 * half-hour offsets and clock changes. Times are written as local text and converted by At, so the
 * zone has to be set before At is called. Day changes and countdowns are tested to the second on
 * both sides of their limits.
 */
#include <gtest/gtest.h>

#include "framework/time/TimeTool.h"

namespace Corvane::TimeTool {
namespace {

constexpr int64_t kHour = 3600;

int64_t At(const char* localTime) {
    return ConvertDateStringToTimeStamp(localTime);
}

TEST(TimeTool, ADayStartsStrictlyAfterMidnightInWholeHoursOfTheZone) {
    struct Case {
        const char* zone;
        int hours;
        const char* before;
        const char* dayStart;
    };
    // Offsets lose their half hour towards zero. Kolkata, at +5:30, counts as +5, so its day
    // starts at 00:30 local time; St. John's, at -3:30, counts as -3 and starts its day at 23:30.
    const Case kCases[] = {{"America/New_York", -5, "2025-01-10 23:59:59", "2025-01-11 00:00:00"},
                           {"America/New_York", -4, "2025-03-09 03:30:00", "2025-03-10 00:00:00"},
                           {"Europe/Berlin", 1, "2025-10-26 01:30:00", "2025-10-27 00:00:00"},
                           {"Asia/Kolkata", 5, "2025-01-10 00:30:00", "2025-01-11 00:30:00"},
                           {"America/St_Johns", -3, "2025-01-10 12:00:00", "2025-01-10 23:30:00"}};
    for (const auto& [zone, hours, before, dayStart] : kCases) {
        SCOPED_TRACE(std::string(zone) + " " + before);
        Clock::SetTimeZone(zone);
        // The offset is the one in force at the simulated time, so the clock is set before it is
        // read.
        Clock::Simulate(At(dayStart));
        EXPECT_EQ(GetTimeZoneInteger(), hours);
        EXPECT_FALSE(SpanADay(At(before), At(dayStart)));
        // The first second of the new day still belongs to the old one; the change counts from the
        // second after it.
        EXPECT_TRUE(SpanADay(At(before), At(dayStart) + 1));
    }
}

TEST(TimeTool, AWeekEndsWithItsSunday) {
    struct Case {
        const char* from;
        const char* now;
        bool newWeek;
    };
    // Sunday 30 March is the day on which Berlin's clocks go forward.
    const Case kCases[] = {{"2025-03-24 00:00:00", "2025-03-29 23:59:59", false},
                           {"2025-03-29 23:00:00", "2025-03-30 23:59:59", false},
                           {"2025-03-29 23:59:59", "2025-03-31 00:00:00", true},
                           {"2025-03-30 23:00:00", "2025-03-31 00:00:00", true},
                           {"2025-03-24 09:00:00", "2025-04-06 09:00:00", false},
                           {"2025-03-24 09:00:00", "2026-01-01 09:00:00", true},
                           {"2025-04-01 09:00:00", "2025-03-25 09:00:00", false}};
    for (const char* zone : {"Europe/Berlin", "Asia/Kolkata"}) {
        Clock::SetTimeZone(zone);
        for (const auto& [from, now, newWeek] : kCases) {
            Clock::Simulate(At(now));
            EXPECT_EQ(SpanASunday(At(from), At(now)), newWeek) << zone << " " << from << " to " << now;
        }
        for (const char* day : {"2025-03-24 00:00:00", "2025-03-29 12:00:00", "2025-03-30 23:59:59"}) {
            // The end of the week is the midnight after Sunday. In Berlin this week lasts 167
            // hours, so adding seven times 24 hours would miss it by one.
            EXPECT_EQ(GetWeekLastDay(At(day)), At("2025-03-31 00:00:00")) << zone << " " << day;
        }
    }
}

TEST(TimeTool, DifferencesAreBetweenLocalTimesAndRoundUp) {
    Clock::SetTimeZone("Europe/Berlin");
    const int64_t saturday = At("2025-10-25 12:00:00");
    const int64_t sunday = At("2025-10-26 12:00:00");
    EXPECT_EQ(sunday - saturday, 25 * kHour);
    // The night has an extra hour, yet noon to noon is one day by the local clock. One second more
    // already rounds up to 2.
    EXPECT_EQ(ComputeDiffDaysFromTimeStamp(saturday, sunday), 1);
    EXPECT_EQ(ComputeDiffDaysFromTimeStamp(saturday, sunday + 1), 2);
    // Rounding goes up for negative differences too: a day and a second backwards is -1, not -2.
    EXPECT_EQ(ComputeDiffDaysFromTimeStamp(sunday + 1, saturday), -1);
    // The local difference is 24 hours and a second, which rounds up to 25. Elapsed time would
    // have given 26.
    EXPECT_EQ(ComputeDiffHoursFromTimeStamp(saturday, sunday + 1), 25);
}

TEST(TimeTool, CountdownsFollowGameTimeButTheCalendarDoesNot) {
    Clock::SetTimeZone("Asia/Tokyo");
    Clock::Simulate(At("2024-02-28 03:00:00"));
    // Moves game time two days ahead, over the leap day, to 1 March 03:00, while GetDate below
    // still answers from the clock.
    timeOffset = 2 * SEC_PER_DAY;
    const int64_t now = At("2024-03-01 03:00:00");
    EXPECT_EQ(GetDate(), (Date{2024, 2, 28}));
    // An end that has passed shows zero and no negative time.
    EXPECT_EQ(GetTimerFromEndTime(now - 5), "00:00:00");
    EXPECT_EQ(GetTimerFromEndTime(now + SEC_PER_DAY - 1), "23:59:59");
    EXPECT_EQ(GetActivityTimerFromEndTime(now + SEC_PER_DAY - 1), "23:59");
    // From a full day on, the format changes to days and hours, and the minutes are dropped.
    EXPECT_EQ(GetTimerFromEndTime(now + SEC_PER_DAY), "1d 00h");
    EXPECT_EQ(GetActivityTimerFromEndTime(now + SEC_PER_DAY + kHour + 61), "1d 01h");
    EXPECT_EQ(GetTimerFromTodayEnd(), "21:00:00");
    EXPECT_EQ(GetTimerFrom4ClockEnd(), "01:00:00");
    EXPECT_FALSE(SpanADayAt4(now, now + kHour));
    // The change at four o'clock is strict as well: 04:00:00 is still the old day.
    EXPECT_TRUE(SpanADayAt4(now, now + kHour + 1));
}

TEST(TimeTool, DatesAreWrittenAndOnlyExactTimesAreRead) {
    const Date date{2025, 1, 7};
    EXPECT_EQ(date.ToStringPad0() + " " + date.ToStringWithDot() + " " + date.ToString(),
              "20250107 2025.1.7 2025-1-7");
    EXPECT_EQ(ParseString("20250107"), date);
    EXPECT_FALSE(ParseString("2025017"));
    // 7 January 2025 is a Tuesday, so Monday counts as 1.
    EXPECT_EQ(GetWeekDay(2025, 1, 7), 2);
    EXPECT_EQ(GetDays(2024, 2), 29);
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(GetDays(2100, 2), 28);

    Clock::SetTimeZone("Asia/Kolkata");
    // Kolkata is 5:30 ahead, so this local time is exactly one day after the epoch.
    EXPECT_EQ(At("1970-01-02 05:30:00"), SEC_PER_DAY);
    // Each text breaks one rule: missing padding, a day, month or hour that does not exist,
    // another separator or a trailing space.
    for (const char* bad : {"", "2025-1-7 00:00:00", "2025-02-29 00:00:00", "2025-13-01 00:00:00",
                            "2025-01-07 24:00:00", "2025-01-07T00:00:00", "2025-01-07 00:00:00 "}) {
        EXPECT_THROW(At(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace Corvane::TimeTool
