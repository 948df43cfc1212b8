/// The two kinds of time: the device's wall clock and the frame time.
#pragma once

#include <cstdint>

namespace engine {

/// A date and a time of day, with month and day counted from 1.
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  ///< 0 is Sunday. Ignored when converting to Unix time.
};

/// The device's clock and time zone (that of the TZ variable). Tests and the driver simulate it.
namespace Clock {
int64_t UnixSeconds();
int64_t UnixMilliseconds();

CivilTime ToLocal(int64_t unixSeconds);
CivilTime ToUtc(int64_t unixSeconds);
/// Fields beyond their range carry over, so day 32 of January is 1 February.
int64_t FromLocal(const CivilTime& time);
int64_t FromUtc(const CivilTime& time);
CivilTime LocalNow();
/// Seconds by which local time is ahead of UTC at that moment.
int UtcOffset(int64_t unixSeconds);

/// Detaches the clock from the device: from now on it moves only with frames and `Advance`.
void Simulate(int64_t unixSeconds);
bool IsSimulated();
/// Moves a simulated clock, forwards or back; the device's clock is left alone.
void Advance(double seconds);
/// A zone name such as "Asia/Kolkata".
void SetTimeZone(const char* zone);
}  // namespace Clock

namespace Time {
/// Seconds that the current frame covers.
float Delta();
/// Seconds of frames run since the start.
double Elapsed();
int64_t FrameCount();
/// Called by the frame loop.
void BeginFrame(float delta);
}  // namespace Time

}  // namespace engine
