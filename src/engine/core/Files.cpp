/*
 * Reads whole files and replaces them by way of a temporary, so that a reader finds the old
 * content or the new. Write composes the other steps: it fills and flushes the temporary, then
 * calls Rename, then Flush on the folder. Each of these steps first asks `FileFaults`, and gives
 * up before touching the disk if told to fail. RemoveTemporaries recognises by name what an
 * interrupted Write left behind.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/FileFaults.h"

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporary = ".tmp";

/// "<file>.<thread>.tmp", as `Write` names them.
bool IsTemporary(const fs::path& file) {
    // For "save.dat.1234.tmp" the stem is "save.dat.1234" and its own extension ".1234", all
    // digits. A plain "notes.tmp" has no such part and is kept.
    if (file.extension() != kTemporary) return false;
    const std::string thread = file.stem().extension().string();
    return thread.size() > 1 &&
           std::ranges::all_of(thread.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take fewer bytes than offered, so the loop drops what was written and offers the
        // rest.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A signal came before anything was written; try again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails if the file has shrunk since it was measured. An empty file gives an empty string, not
    // none.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// With its folder under the armed one, a successful write counts four steps: temporary, its flush,
// rename, folder flush. Arming step 3 therefore fails the rename and leaves the old file.
bool Write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    // An error here is not looked at: if the folder is missing, the open below fails.
    fs::create_directories(folder, error);

    // Named after the thread, so that two writers of one file never share a temporary.
    const std::string temporary = fmt::format("{}.{}{}", path, gettid(), kTemporary);
    if (FileFaults::Fails(temporary)) return false;
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // Flushing the temporary is a step of its own for `FileFaults`, as every flush is.
    const bool written = WriteAll(file, bytes) && !FileFaults::Fails(temporary) && fsync(file) == 0;
    // Closes whether or not the writing worked, so the descriptor is not leaked.
    const bool closed = close(file) == 0;
    // The content reaches the disk before its name does, so that a power cut leaves the old file or the
    // new one, never a name without its content.
    if (!written || !closed || !Rename(temporary, path)) {
        // Calls the library directly, not Remove, so that this clean-up is not counted as a step.
        fs::remove(temporary, error);
        return false;
    }
    return Flush(folder.string());
}

bool Rename(const std::string& from, const std::string& to) {
    if (FileFaults::Fails(to)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool Remove(const std::string& path) {
    if (FileFaults::Fails(path)) return false;
    std::error_code error;
    fs::remove(path, error);
    // Judged by the error and not by the result of the removal, which is false for a file that was
    // not there.
    return !error;
}

bool AddName(const std::string& path, const std::string& name) {
    if (FileFaults::Fails(name)) return false;
    std::error_code error;
    // Since Write puts a new file in place of the old, a linked name keeps the old content.
    fs::create_hard_link(path, name, error);
    // Does not overwrite, so a `name` that already exists gives false.
    if (error) fs::copy_file(path, name, error);
    return !error;
}

bool Flush(const std::string& path) {
    if (FileFaults::Fails(path)) return false;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return true;
    const bool flushed = fsync(file) == 0;
    close(file);
    return flushed;
}

int RemoveTemporaries(const std::string& folder) {
    // Two errors, so that a failed look at one entry does not end the walk.
    std::error_code walking, error;
    // Collected first and deleted afterwards, because removing entries during the walk could
    // disturb it.
    std::vector<fs::path> temporaries;
    for (fs::recursive_directory_iterator entry(folder, walking), end; !walking && entry != end;
         entry.increment(walking)) {
        if (IsTemporary(entry->path()) && entry->is_regular_file(error)) temporaries.push_back(entry->path());
    }
    return static_cast<int>(
        std::ranges::count_if(temporaries, [&](const fs::path& file) { return fs::remove(file, error); }));
}

}  // namespace engine::Files
