/// The engine log, written to standard error. Safe from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Also hands every line to `listener` (the developer console, a test), on the thread that wrote it.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace engine::Log
