/// The game's diagnostic log: `LogManager::Log("level ", 3)` joins its values into one line of the engine
/// log. It is silent unless `CorvaneLog::enabled` is switched on.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/core/Namespaces.h"

namespace Corvane {
namespace CorvaneLog {

inline bool enabled = false;

/// An enumerator reads as its number, and an absent value as nothing.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_same_v<T, const char*>) {
        return value ? value : "";
    } else {
        return fmt::format("{}", value);
    }
}

template <class... Values>
void Write(engine::Log::Level level, const Values&... values) {
    if (enabled) engine::Log::Write(level, (std::string() + ... + TextOf(values)));
}

void Log(const auto&... values) {
    Write(engine::Log::Level::Info, values...);
}

void LogWarning(const auto&... values) {
    Write(engine::Log::Level::Warning, values...);
}

void LogError(const auto&... values) {
    Write(engine::Log::Level::Error, values...);
}

}  // namespace CorvaneLog

namespace LogManager {

using CorvaneLog::Log;
using CorvaneLog::LogError;
using CorvaneLog::LogWarning;

/// Starts the outside logging services. Defined with the start-up sequence, which knows them.
void Init3rdLogSDK();

// Hooks for events with one parameter; no service takes them.
inline void LogCommonEvent(std::string_view /*name*/, std::string_view /*key*/, std::string_view /*value*/) {}
inline void LogAllPlatformEvent(std::string_view /*name*/, std::string_view /*key*/,
                                std::string_view /*value*/) {}

}  // namespace LogManager
}  // namespace Corvane
