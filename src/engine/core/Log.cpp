/*
 * Writes each line to standard error with a prefix for its level, then hands the bare text to the
 * listener, if one is set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

std::mutex gMutex;
std::function<void(Level, std::string_view)> gListener;

}  // namespace

void Write(Level level, std::string_view text) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::unique_lock lock(gMutex);
    // The view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
    // Copied under the lock and called outside it, so a listener may itself log without deadlock.
    const auto listener = gListener;
    lock.unlock();
    if (listener) listener(level, text);
}

void Info(std::string_view text) {
    Write(Level::Info, text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

void Error(std::string_view text) {
    Write(Level::Error, text);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(gMutex);
    gListener = std::move(listener);
}

}  // namespace engine::Log
