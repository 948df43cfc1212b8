/*
 * Compares a link's opening characters, in exact case, with three schemes and gives it to SDL only
 * on a match; the caller gets no result back.
 */
#include "platform/desktop/Links.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Log.h"

namespace platform {

bool IsOpenableLink(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

void OpenLink(const std::string& url) {
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("not a web or mail link: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning(fmt::format("cannot open a link: {}", SDL_GetError()));
    }
}

}  // namespace platform
