/// Reads one of the system's clocks. The monotonic one is the same in every process, measure.py included.
#pragma once

#include <ctime>

inline double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}
