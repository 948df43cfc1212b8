/// A file of this process's own that a fuzz target rewrites for each input, for readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

/// A folder that lasts as long as the process. Never destroyed, so that removing it at exit can name it.
inline const std::string& OwnFolder() {
    static const std::string* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return new std::string(pattern);
    }();
    static const bool removedAtExit = std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    (void)removedAtExit;
    return *folder;
}

/// Empties the folder and writes `name` in it with the input's bytes; gives its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(OwnFolder())) {
        std::filesystem::remove_all(entry.path());
    }
    std::string path = OwnFolder() + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

}  // namespace fuzz
