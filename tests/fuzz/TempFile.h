/// A file of this process's own that a fuzz target rewrites for each input, for readers that take a path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace fuzz {

/// Empties the process's folder, since a reader may leave files beside its own, and writes `name` in it with
/// the input's bytes; gives its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    static const support::TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::filesystem::remove_all(entry.path());
    }
    return folder.Write(name, {reinterpret_cast<const char*>(data), size});
}

}  // namespace fuzz
