/// The folder that holds downloaded content: what it lacks of a server's list, and the step that makes
/// that list the installed one. Downloads wait in `Incoming()` until all have arrived, so that a failed
/// update leaves every installed file as it was.
#pragma once

#include <optional>

#include "assets/update/VFile.h"

namespace brevan {

class Versions;

class UpdateFolder {
public:
    /// `path` ends in "/". The folder reads the server's list into `versions`, which outlives it, and weighs
    /// files against the lists there.
    UpdateFolder(std::string path, Versions& versions) : mPath(std::move(path)), mVersions(versions) {}

    const std::string& Path() const { return mPath; }
    std::string InstalledList() const;
    std::string PackageList() const { return InstalledList() + ".tmp"; }
    /// The server's list waits here until all its files have arrived.
    std::string ServerList() const { return InstalledList() + ".new"; }
    std::string Disk() const;
    /// Where the files of the server's list arrive, under their own names.
    std::string Incoming() const { return mPath + "incoming/"; }

    /// Reads the server's list and returns the files to download into `Incoming()`: those that are neither
    /// installed nor there already. Throws `DataError` for a bad list.
    std::vector<VFile> Plan(bool useDisk);
    /// Once they are all there: moves them into place, removes stale copies, packs and mounts the disk,
    /// and commits the list. Throws `DataError` when that fails.
    void Install(bool useDisk);
    /// Deletes the folder with all in it.
    void Remove();

private:
    bool IsOwnFile(const std::string& path) const;
    bool MountDisk() const;
    bool HasArrived(const VFile& file) const;
    void MoveIntoPlace(const VFile& file) const;
    void Pack(const std::vector<VFile>& looseFiles) const;

    std::string mPath;
    Versions& mVersions;
    std::vector<VFile> mBundles;  // The server's list without the disk's own record.
    std::optional<VFile> mDiskRecord;
};

}  // namespace brevan
