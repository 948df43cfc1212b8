/// Lists the files directly in a folder whose names match a pattern with "*" and "?".
#pragma once

#include <string>
#include <vector>

#include "framework/core/Namespaces.h"

namespace Corvane::FileTool {

std::vector<std::string> GetFileNames(const std::string& folder, const std::string& pattern);
std::vector<std::string> GetFileFullNames(const std::string& folder, const std::string& pattern);

}  // namespace Corvane::FileTool
