/*
 * Gives the content build its source files in memory, and turns a failed read or write into an
 * exception so that callers need no checks of their own. ReadFolder loads its files through
 * ReadFile, so a single unreadable one ends the whole listing.
 */
#include "content/pipeline/SourceFile.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"

namespace content {

namespace fs = std::filesystem;

std::string SourceFile::Stem() const {
    return fs::path(path).stem();
}

// Only the innermost folder: `content/sounds/bell.yaml` gives `sounds`, and a bare file name gives
// an empty string.
std::string SourceFile::Folder() const {
    return fs::path(path).parent_path().filename();
}

std::string ReadFile(const std::string& path) {
    std::optional<std::string> bytes = engine::Files::Read(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    if (!engine::Files::Write(path, bytes)) throw std::runtime_error("cannot write " + path);
}

std::vector<SourceFile> ReadFolder(const std::string& root, const std::string& folder,
                                   std::string_view extension) {
    std::vector<SourceFile> files;
    const fs::path start = fs::path(root) / folder;
    if (!fs::is_directory(start)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.') || !name.ends_with(extension)) continue;
        files.push_back({entry.path().lexically_relative(root), ReadFile(entry.path())});
    }
    // Directory iteration has no fixed order. Sorting by path makes the list, and whatever is
    // built from it, come out the same on every run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

}  // namespace content
