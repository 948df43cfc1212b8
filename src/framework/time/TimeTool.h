/// The game's view of the clock: day and week arithmetic on Unix time stamps, and countdown texts.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "framework/core/Namespaces.h"

namespace Corvane::TimeTool {

inline constexpr int64_t MS_PER_DAY = 86'400'000;
inline constexpr int64_t SEC_PER_DAY = 86'400;

/// Seconds that the developer console has added to game time in this run.
inline int timeOffset = 0;

/// A calendar date. Nothing checks its values.
struct Date {
    int Year = 0;
    int Month = 0;
    int Day = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads defaulted comparisons.
    auto operator<=>(const Date&) const = default;
    int GetHashCode() const;

    std::string ToString() const;         ///< "2025-1-7"
    std::string ToStringWithDot() const;  ///< "2025.1.7"
    std::string ToStringPad0() const;     ///< "20250107", the key of a daily challenge.
};

/// A length of time.
struct TimeSpan {
    int64_t seconds = 0;
};

// Game time: Unix seconds plus `timeOffset`. Stored stamps are compared with this.
int64_t GetCurTimeStamp();
/// Unix milliseconds, without the offset.
int64_t GetCurTimeStampFromMilliseconds();
CivilTime UnixTimeStampToDateTime(int64_t timeStamp);
/// Local time by the zone's offset of 1970 rather than that of the moment.
CivilTime StampToDateTime(int64_t timeStamp);
/// Reads "yyyy-MM-dd HH:mm:ss" as local time; throws `std::invalid_argument` for anything else.
int64_t ConvertDateStringToTimeStamp(std::string_view text);

// The device's calendar, without the offset.
int GetYear();
int GetMonth();
int GetDay();
Date GetDate();
/// The whole hours by which local time is now ahead of UTC: 5 at +5:30, -3 at -3:30.
int GetTimeZoneInteger();

int GetDays(int year, int month);
/// 0 is Sunday.
int GetWeekDay(int year, int month, int day);
/// Whether the calendar has such a day, in the years 1 to 9999.
bool IsRealDate(const Date& date);
/// Reads "yyyyMMdd"; none for a shorter text.
std::optional<Date> ParseString(std::string_view text);

/// Whether the second stamp lies strictly after the midnight (by `GetTimeZoneInteger`) that follows the
/// first.
bool SpanADay(int64_t preTimeStamp, int64_t backTimeStamp);
/// Whether 04:00 of the second stamp's day lies strictly between the two.
bool SpanADayAt4(int64_t preTimeStamp, int64_t backTimeStamp);
/// Whether a Sunday lies between the stamps and today is no longer one.
bool SpanASunday(int64_t preTS, int64_t backTS);
bool IsSameDay(int64_t timeStamp);
/// The next Monday 00:00 local time, always on a later day.
int64_t GetWeekLastDay(int64_t curTime);

// Differences between the two local times, rounded up.
int ComputeDiffDaysFromTimeStamp(int64_t ts1, int64_t ts2);
int ComputeDiffHoursFromTimeStamp(int64_t ts1, int64_t ts2);
int64_t ComputeDiffSecsFromTimeStamp(int64_t ts1, int64_t ts2);

/// "23:59:59" below one day, "1d 00h" from there; never negative.
std::string GetTimerFromEndTime(int64_t endTime);
/// The same without seconds: "23:59".
std::string GetActivityTimerFromEndTime(int64_t endTime);
std::string GetTimerFromTodayEnd();
std::string GetTimerFrom4ClockEnd();

// Whole days are left out of the forms that do not show them.
std::string FormatMS2HMS(int64_t milliseconds);
std::string FormatMS2HM(int64_t milliseconds);
std::string FormatMS2MS(int64_t milliseconds);
std::string FormatDH(int64_t milliseconds);
std::string Format2HM(TimeSpan span);
std::string FormatDH(TimeSpan span);

}  // namespace Corvane::TimeTool
