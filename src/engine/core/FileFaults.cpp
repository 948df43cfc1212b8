/*
 * Counts file operations under one armed folder and fails those whose number falls in a chosen
 * range. Arm, Disarm, Steps and Fails share one state behind a mutex.
 */
#include "engine/core/FileFaults.h"

#include <atomic>
#include <cerrno>
#include <mutex>

namespace engine::FileFaults {
namespace {

struct Faults {
    std::mutex lock;
    std::string folder;
    int first = 0;
    int last = 0;
    int steps = 0;
};

// Kept outside the locked state so that Fails can return without the mutex while unarmed.
std::atomic<bool> gArmed = false;

Faults& State() {
    // Never deleted, so it can still be used while other statics are being destroyed.
    static Faults* const faults = new Faults;
    return *faults;
}

bool IsUnder(const std::string& path, const std::string& folder) {
    // The slash test keeps "/data/saves2" from counting as under "/data/saves".
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

void Arm(const std::string& folder, int first, int count) {
    Faults& faults = State();
    const std::scoped_lock guard(faults.lock);
    faults.folder = folder;
    faults.first = first;
    // First 3 and count 2 give last 4; a sum beyond the range of int stops at INT_MAX.
    faults.last = count > INT_MAX - first ? INT_MAX : first + count - 1;
    faults.steps = 0;
    gArmed = true;
}

void Disarm() {
    Faults& faults = State();
    const std::scoped_lock guard(faults.lock);
    gArmed = false;
}

int Steps() {
    Faults& faults = State();
    const std::scoped_lock guard(faults.lock);
    return faults.steps;
}

bool Fails(const std::string& path) {
    if (!gArmed.load(std::memory_order_relaxed)) return false;
    Faults& faults = State();
    const std::scoped_lock guard(faults.lock);
    // Looks again under the lock, as Disarm may have run since the first test.
    if (!gArmed || !IsUnder(path, faults.folder)) return false;
    const int step = ++faults.steps;
    if (step < faults.first || step > faults.last) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace engine::FileFaults
