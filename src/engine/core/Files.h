/// Whole-file reading and writing. Throughout the code, raw bytes travel in `std::string`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

bool Exists(const std::string& path);
/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file and renames, making missing folders. False leaves the old file whole.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);
/// Deletes, in the folder and below, the temporaries of writes that were cut short, and says how many.
/// Only for a folder in which nothing is being written.
int RemoveTemporaries(const std::string& folder);

}  // namespace engine::Files
