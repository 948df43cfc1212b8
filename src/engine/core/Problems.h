/// Faults that the game survives (a caught exception; a missing asset, sprite or text), kept so that
/// tests can see them.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace Problems {
/// Records and logs the problem, once for each distinct text. Safe from any thread.
void Report(std::string_view text);
/// Records the problem once, like `Report`, but logs it each time: for a failure that loses something
/// every time it happens, such as a save that cannot be written.
void ReportEachTime(std::string_view text);
std::vector<std::string> All();
void Clear();
}  // namespace Problems

/// Runs a callback so that its failure is reported and cannot end the frame. False when it threw.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        Problems::Report(failure.what());
        return false;
    }
}

}  // namespace engine
