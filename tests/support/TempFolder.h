/// An empty folder that is removed with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Files.h"
#include "engine/store/SaveStore.h"

namespace support {

class TempFolder {
public:
    TempFolder() : mPath(std::filesystem::temp_directory_path() / "tessaly-XXXXXX") {
        if (!mkdtemp(mPath.data())) throw std::runtime_error("cannot make " + mPath);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Saves may still be on their way into it.
        engine::SaveStore::Wait();
        std::filesystem::remove_all(mPath);
    }

    const std::string& Path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + "/" + name; }

    /// Makes missing folders, and returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const {
        if (!engine::Files::Write(*this / name, bytes)) throw std::runtime_error("cannot write " + name);
        return *this / name;
    }

private:
    std::string mPath;
};

}  // namespace support
