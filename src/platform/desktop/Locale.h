/// The player's language.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Application.h"

namespace platform {

/// From a code such as "de" or a locale name such as "pt_BR.UTF-8". None for a language the game lacks.
std::optional<engine::SystemLanguage> ParseLanguage(std::string_view name);

/// The first language of the system's locale settings that the game has; otherwise English.
engine::SystemLanguage DetectLanguage();

}  // namespace platform
