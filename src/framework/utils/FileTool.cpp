/*
 * Lists regular files of one folder without entering its subfolders. The order is whatever the
 * file system gives, so a caller that needs a fixed order must sort; a folder that cannot be
 * opened throws.
 */
#include "framework/utils/FileTool.h"

#include <fnmatch.h>

#include <filesystem>

namespace Corvane::FileTool {

std::vector<std::string> GetFileNames(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename();
        // Without flags, "*" also matches a leading dot, so hidden files are included.
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::string> GetFileFullNames(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> paths = GetFileNames(folder, pattern);
    // A relative folder is resolved against the current working directory.
    for (std::string& path : paths) path = std::filesystem::absolute(folder) / path;
    return paths;
}

}  // namespace Corvane::FileTool
