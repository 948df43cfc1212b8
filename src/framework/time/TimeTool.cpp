/*
 * Turns Unix stamps into local dates, day and week boundaries and countdown texts. Two notions of
 * local time run side by side: `WallSeconds` uses the offset that held at the stamp itself, while
 * `WholeHourOffset` applies the present offset, cut to whole hours, to whatever stamp it is added
 * to. Current game time comes from `GetCurTimeStamp`, which adds `timeOffset`; the calendar
 * getters read the device clock without it. The countdowns work in seconds and pass milliseconds
 * to the formatters, which split them through `SpanParts`.
 */
#include "framework/time/TimeTool.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "framework/core/LogManager.h"
#include "framework/utils/CorvaneAPIExtension.h"

namespace Corvane::TimeTool {
namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecPerMinute = 60;
constexpr int64_t kSecPerHour = 3600;
constexpr int64_t kFourOClock = 4 * kSecPerHour;
constexpr int kSunday = 0;
constexpr int kDaysPerWeek = 7;

/// A span as a clock face shows it.
struct SpanParts {
    // Each part is what the larger units leave over: 93784 seconds give 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    explicit SpanParts(int64_t total)
        : days(total / SEC_PER_DAY),
          hours(total % SEC_PER_DAY / kSecPerHour),
          minutes(total % kSecPerHour / kSecPerMinute),
          seconds(total % kSecPerMinute) {}

    int64_t days, hours, minutes, seconds;
};

/// The local reading of a stamp as a count of seconds, in which every day is equally long.
int64_t WallSeconds(int64_t timeStamp) {
    return timeStamp + Clock::UtcOffset(timeStamp);
}

int64_t WholeHourOffset() {
    return GetTimeZoneInteger() * kSecPerHour;
}

// Division truncates towards zero, which already rounds a negative value up, so only a positive
// remainder adds one. With a unit of 86400, 90000 gives 2 and -90000 gives -1.
int DivideRoundingUp(int64_t value, int64_t unit) {
    return static_cast<int>(value / unit + (value % unit > 0 ? 1 : 0));
}

int NumberAt(std::string_view text, size_t start, size_t length) {
    return CorvaneAPIExtension::ToInt(text.substr(start, length));
}

Date DateOf(const CivilTime& time) {
    return {time.year, time.month, time.day};
}

// The day may run past the end of the month, so this relies on `Clock::FromLocal` to carry it
// over.
int64_t MidnightAfter(const CivilTime& time, int days) {
    return Clock::FromLocal({time.year, time.month, time.day + days});
}

std::string Countdown(int64_t endTime, std::string (*formatBelowADay)(int64_t)) {
    // A time already past counts as zero, so the text stays at its lowest value.
    const int64_t left = std::max<int64_t>(endTime - GetCurTimeStamp(), 0);
    // The formatters passed in drop whole days, so from exactly 86400 seconds on the day form
    // takes over.
    return left < SEC_PER_DAY ? formatBelowADay(left * kMsPerSecond) : FormatDH(TimeSpan{left});
}

}  // namespace

int Date::GetHashCode() const {
    constexpr uint32_t kPrime = 397;
    // The mixing is done unsigned because overflow then wraps, where a signed overflow would be
    // undefined. 1-2-3 gives ((397 ^ 2) * 397) ^ 3 = 158400.
    return static_cast<int>((((static_cast<uint32_t>(Year) * kPrime) ^ Month) * kPrime) ^ Day);
}

std::string Date::ToString() const {
    return fmt::format("{}-{}-{}", Year, Month, Day);
}

std::string Date::ToStringWithDot() const {
    return fmt::format("{}.{}.{}", Year, Month, Day);
}

std::string Date::ToStringPad0() const {
    // Only month and day are padded. A four-digit year therefore gives the eight characters whose
    // fixed positions `ParseString` reads.
    return fmt::format("{}{:02}{:02}", Year, Month, Day);
}

int64_t GetCurTimeStamp() {
    return Clock::UnixSeconds() + timeOffset;
}

int64_t GetCurTimeStampFromMilliseconds() {
    return Clock::UnixMilliseconds();
}

CivilTime UnixTimeStampToDateTime(int64_t timeStamp) {
    return Clock::ToLocal(timeStamp);
}

CivilTime StampToDateTime(int64_t timeStamp) {
    return Clock::ToUtc(timeStamp + Clock::UtcOffset(0));
}

int64_t ConvertDateStringToTimeStamp(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // The four-iterator form of `std::equal` also compares lengths, so a text that is too short or
    // too long fails here, before `NumberAt` cuts it at fixed positions. A '0' in the shape stands
    // for any digit; other characters must match exactly.
    if (std::equal(text.begin(), text.end(), kShape.begin(), kShape.end(), fits)) {
        const CivilTime time{NumberAt(text, 0, 4),  NumberAt(text, 5, 2),  NumberAt(text, 8, 2),
                             NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2)};
        // The shape alone would let "2025-02-30 10:00:00" through; the calendar check turns it
        // down.
        if (IsRealDate(DateOf(time)) && time.hour < 24 && time.minute < 60 && time.second < 60) {
            return Clock::FromLocal(time);
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a time of the form yyyy-MM-dd HH:mm:ss", text));
}

int GetYear() {
    return GetDate().Year;
}

int GetMonth() {
    return GetDate().Month;
}

int GetDay() {
    return GetDate().Day;
}

Date GetDate() {
    return DateOf(Clock::LocalNow());
}

int GetTimeZoneInteger() {
    return static_cast<int>(Clock::UtcOffset(Clock::UnixSeconds()) / kSecPerHour);
}

int GetDays(int year, int month) {
    if (month < 1 || month > 12) throw std::invalid_argument(fmt::format("There is no month {}", month));
    const auto lastDay = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

int GetWeekDay(int year, int month, int day) {
    // Going through UTC both ways keeps the device's zone from moving the date to a neighbouring
    // day.
    return Clock::ToUtc(Clock::FromUtc({year, month, day})).weekday;
}

bool IsRealDate(const Date& date) {
    // The month is tested before `GetDays` is called, because that throws for a month outside 1 to
    // 12.
    return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= GetDays(date.Year, date.Month);
}

std::optional<Date> ParseString(std::string_view text) {
    // Eight characters are needed for the three cuts below. Anything after them is ignored, and
    // the parts are not checked against the calendar.
    if (text.size() < std::string_view("yyyyMMdd").size()) {
        LogManager::LogError("Date ParseString String Error!");
        return std::nullopt;
    }
    return Date{NumberAt(text, 0, 4), NumberAt(text, 4, 2), NumberAt(text, 6, 2)};
}

bool SpanADay(int64_t preTimeStamp, int64_t backTimeStamp) {
    const int64_t timeOfDay = (preTimeStamp + WholeHourOffset()) % SEC_PER_DAY;
    // Seconds since the first stamp's midnight, measured at the second stamp. From 23:00 to 01:00
    // this is 7200 + 82800 = 90000, past the day's 86400; at midnight exactly it is equal and does
    // not count.
    return backTimeStamp - preTimeStamp + timeOfDay > SEC_PER_DAY;
}

bool SpanADayAt4(int64_t preTimeStamp, int64_t backTimeStamp) {
    // Taking off the time of day gives midnight of the second stamp's day, still as a Unix stamp.
    const int64_t boundary = backTimeStamp - (backTimeStamp + WholeHourOffset()) % SEC_PER_DAY + kFourOClock;
    return preTimeStamp < boundary && boundary < backTimeStamp;
}

bool SpanASunday(int64_t preTS, int64_t backTS) {
    if (Clock::ToLocal(GetCurTimeStamp()).weekday == kSunday) return false;
    // The outer remainder makes a Sunday give 0 rather than 7; a Saturday gives 1. The point
    // compared below keeps the first stamp's time of day.
    const int daysToSunday = (kDaysPerWeek - Clock::ToLocal(preTS).weekday) % kDaysPerWeek;
    return WallSeconds(preTS) + daysToSunday * SEC_PER_DAY < WallSeconds(backTS);
}

bool IsSameDay(int64_t timeStamp) {
    return DateOf(StampToDateTime(timeStamp)) == GetDate();
}

int64_t GetWeekLastDay(int64_t curTime) {
    const CivilTime today = Clock::ToLocal(curTime);
    // Monday is 1 and must lead to the following Monday, 7 days on; Saturday gives 2. Sunday is 0,
    // for which the general formula would give 8, hence its own case.
    return MidnightAfter(today, today.weekday == kSunday ? 1 : kDaysPerWeek + 1 - today.weekday);
}

int ComputeDiffDaysFromTimeStamp(int64_t ts1, int64_t ts2) {
    return DivideRoundingUp(ComputeDiffSecsFromTimeStamp(ts1, ts2), SEC_PER_DAY);
}

int ComputeDiffHoursFromTimeStamp(int64_t ts1, int64_t ts2) {
    return DivideRoundingUp(ComputeDiffSecsFromTimeStamp(ts1, ts2), kSecPerHour);
}

int64_t ComputeDiffSecsFromTimeStamp(int64_t ts1, int64_t ts2) {
    return WallSeconds(ts2) - WallSeconds(ts1);
}

std::string GetTimerFromEndTime(int64_t endTime) {
    return Countdown(endTime, FormatMS2HMS);
}

std::string GetActivityTimerFromEndTime(int64_t endTime) {
    return Countdown(endTime, FormatMS2HM);
}

std::string GetTimerFromTodayEnd() {
    // At 22:30:00 there are 5400 seconds left, shown as "01:30:00". At midnight exactly the full
    // day shows as "00:00:00", since the format has no days.
    return FormatMS2HMS((SEC_PER_DAY - WallSeconds(GetCurTimeStamp()) % SEC_PER_DAY) * kMsPerSecond);
}

std::string GetTimerFrom4ClockEnd() {
    // Moving the clock back four hours makes the day begin at 04:00: 05:00 gives 3600 seconds, so
    // "23:00:00" remains, and 03:00 gives 82800, so "01:00:00" remains.
    const int64_t sinceFour = (GetCurTimeStamp() + WholeHourOffset() - kFourOClock) % SEC_PER_DAY;
    return FormatMS2HMS((SEC_PER_DAY - sinceFour) * kMsPerSecond);
}

std::string FormatMS2HMS(int64_t milliseconds) {
    const SpanParts span(milliseconds / kMsPerSecond);
    return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

std::string FormatMS2HM(int64_t milliseconds) {
    return Format2HM({milliseconds / kMsPerSecond});
}

std::string FormatMS2MS(int64_t milliseconds) {
    const SpanParts span(milliseconds / kMsPerSecond);
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string FormatDH(int64_t milliseconds) {
    return FormatDH(TimeSpan{milliseconds / kMsPerSecond});
}

std::string Format2HM(TimeSpan span) {
    const SpanParts parts(span.seconds);
    return fmt::format("{:02}:{:02}", parts.hours, parts.minutes);
}

std::string FormatDH(TimeSpan span) {
    const SpanParts parts(span.seconds);
    return fmt::format("{}d {:02}h", parts.days, parts.hours);
}

}  // namespace Corvane::TimeTool
