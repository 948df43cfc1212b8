/// Whole-file reading and writing, and the few other changes that saves make to a folder. Throughout the
/// code, raw bytes travel in `std::string`. Each change goes through `FileFaults`, which tests can arm.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

bool Exists(const std::string& path);
/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file, flushes that to the disk, renames it over the file and flushes the folder,
/// making missing folders. False leaves the old file whole, or, when only the folder could not be
/// flushed, the new one in place without the word that it would outlast a power cut.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);
/// Renames in one step, replacing `to`. False leaves both as they were.
[[nodiscard]] bool Rename(const std::string& from, const std::string& to);
/// True when the file is gone, whether it was there or not.
bool Remove(const std::string& path);
/// Gives the file a second name, or where the folder cannot have one, a copy there. False when neither.
bool AddName(const std::string& path, const std::string& name);
/// Waits until the file or folder is on the disk. False when it cannot be flushed; a missing one is
/// not flushed and counts as done.
bool Flush(const std::string& path);
/// Deletes, in the folder and below, the temporaries of writes that were cut short, and says how many.
/// Only for a folder in which nothing is being written.
int RemoveTemporaries(const std::string& folder);

}  // namespace engine::Files
