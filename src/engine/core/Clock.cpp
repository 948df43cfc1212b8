/*
 * Tells wall time from the system clock or from a simulated counter, converts it to and from
 * calendar fields through the C library, and keeps the frame time. Time::BeginFrame updates the
 * frame values and also advances the simulated counter, which is read only after Simulate. The
 * clock's state is atomic; the frame values are plain variables and need a single thread.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/Application.h"

namespace engine {
namespace {

constexpr int kTmBaseYear = 1900;
constexpr int64_t kMicrosPerSecond = 1'000'000;

std::atomic<bool> gSimulated = false;
std::atomic<int64_t> gSimulatedMicros = 0;

float gDelta = 0.0f;
double gElapsed = 0.0;
int64_t gFrameCount = 0;

std::chrono::microseconds SinceEpoch() {
    using namespace std::chrono;
    if (gSimulated) return microseconds(gSimulatedMicros);
    return duration_cast<microseconds>(system_clock::now().time_since_epoch());
}

std::tm Split(int64_t unixSeconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t time = unixSeconds;
    std::tm parts{};
    if (convert(&time, &parts)) return parts;
    // Moment 0 does convert, so this recurses only once.
    return Split(0, convert);  // Beyond any calendar year.
}

CivilTime ToCivil(const std::tm& t) {
    return {t.tm_year + kTmBaseYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::tm ToTm(const CivilTime& time) {
    // January 1970 becomes month 0 of year 70. The -1 leaves it to mktime to work out whether
    // daylight saving applies.
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - kTmBaseYear,
            .tm_isdst = -1};
}

}  // namespace

int64_t Clock::UnixSeconds() {
    // Floor rounds down before 1970 too: half a second before the epoch is -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(SinceEpoch()).count();
}

int64_t Clock::UnixMilliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(SinceEpoch()).count();
}

CivilTime Clock::ToLocal(int64_t unixSeconds) {
    return ToCivil(Split(unixSeconds, localtime_r));
}

CivilTime Clock::ToUtc(int64_t unixSeconds) {
    return ToCivil(Split(unixSeconds, gmtime_r));
}

int64_t Clock::FromLocal(const CivilTime& time) {
    // A local copy, because mktime writes the normalised fields back into its argument.
    std::tm parts = ToTm(time);
    return std::mktime(&parts);
}

int64_t Clock::FromUtc(const CivilTime& time) {
    std::tm parts = ToTm(time);
    return timegm(&parts);
}

CivilTime Clock::LocalNow() {
    return ToLocal(UnixSeconds());
}

int Clock::UtcOffset(int64_t unixSeconds) {
    return static_cast<int>(Split(unixSeconds, localtime_r).tm_gmtoff);
}

void Clock::Simulate(int64_t unixSeconds) {
    // The moment is stored before the flag, so a thread that sees the clock simulated also sees
    // its start.
    gSimulatedMicros = unixSeconds * kMicrosPerSecond;
    gSimulated = true;
}

bool Clock::IsSimulated() {
    return gSimulated;
}

void Clock::Advance(double seconds) {
    // A frame of 1/60 s adds 16667 microseconds.
    gSimulatedMicros += std::llround(seconds * kMicrosPerSecond);
}

void Clock::SetTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed variable.
    tzset();
}

float Time::Delta() {
    return gDelta;
}

double Time::Elapsed() {
    return gElapsed;
}

int64_t Time::FrameCount() {
    return gFrameCount;
}

void Time::BeginFrame(float delta) {
    gDelta = delta;
    if (!Application::Instance().IsCovered()) gElapsed += delta;  // Timers wait with the game.
    ++gFrameCount;
    // Runs even while the game is covered, so the simulated wall clock goes on when Elapsed stands
    // still.
    Clock::Advance(delta);
}

}  // namespace engine
