/*
 * Maps locale names to the game's languages by their leading code, whether they come from the
 * caller or from the environment.
 */
#include "platform/desktop/Locale.h"

#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

using engine::SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"en", SystemLanguage::English},  {"de", SystemLanguage::German},  {"fr", SystemLanguage::French},
    {"ja", SystemLanguage::Japanese}, {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese},
};

}  // namespace

std::optional<SystemLanguage> ParseLanguage(std::string_view name) {
    // "pt_BR.UTF-8" is cut to "pt"; a name without a separator is kept whole.
    const std::string_view wanted = name.substr(0, name.find_first_of("_-.@"));
    for (const auto& [code, language] : kCodes) {
        if (code == wanted) return language;
    }
    return std::nullopt;
}

SystemLanguage DetectLanguage() {
    // In the usual order of precedence, which SDL's own query does not follow: it ignores the LC_ variables.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::istringstream names(value);
        for (std::string name; std::getline(names, name, ':');) {
            if (const auto language = ParseLanguage(name)) return *language;
        }
        // The first variable that is not empty decides alone. With LC_ALL set to "it_IT" and LANG
        // to "de_DE", the result is English, not German.
        break;
    }
    return SystemLanguage::English;
}

}  // namespace platform
