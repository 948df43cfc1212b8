/// The folder of the saves, held against other copies of the game for as long as this object lives.
#pragma once

#include <string>

namespace platform {

class DataFolder {
public:
    /// The game's folder under the XDG data home.
    static std::string DefaultPath();

    /// Makes the folder if need be, and clears it of the temporaries of writes that were cut short. Throws
    /// `std::runtime_error` when it is unusable or already held.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute, without a trailing slash.
    const std::string& Path() const { return mPath; }
    /// Made by chance at the first start and kept here, so it tells nothing about the computer.
    std::string DeviceId() const;

private:
    std::string mPath;
    int mLock = -1;
};

}  // namespace platform
