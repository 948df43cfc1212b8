#include "engine/core/Problems.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::Problems {
namespace {

// A fault that recurs every frame with a changing text must not fill the memory.
constexpr size_t kMaxKept = 256;

std::mutex gMutex;
std::vector<std::string> gProblems;

/// False when the text is kept already, or no more are kept.
bool Keep(std::string_view text) {
    const std::lock_guard lock(gMutex);
    if (gProblems.size() >= kMaxKept || std::ranges::count(gProblems, text) > 0) return false;
    gProblems.emplace_back(text);
    return true;
}

}  // namespace

void Report(std::string_view text) {
    if (Keep(text)) Log::Error(text);
}

void ReportEachTime(std::string_view text) {
    Keep(text);
    Log::Error(text);
}

std::vector<std::string> All() {
    const std::lock_guard lock(gMutex);
    return gProblems;
}

void Clear() {
    const std::lock_guard lock(gMutex);
    gProblems.clear();
}

}  // namespace engine::Problems
