/// Hands web and mail links to the desktop.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Only web and mail addresses qualify: the desktop would as readily open a file or start a program.
bool IsOpenableLink(std::string_view url);

/// No shell is involved. A failure is logged.
void OpenLink(const std::string& url);

}  // namespace platform
