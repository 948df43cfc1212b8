#include "assets/update/UpdateFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "assets/update/Utility.h"
#include "assets/update/Versions.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace brevan {

using engine::DataError;

std::string UpdateFolder::InstalledList() const {
    return mPath + Versions::Filename;
}

std::string UpdateFolder::Disk() const {
    return mPath + Versions::Dataname;
}

std::vector<VFile> UpdateFolder::Plan(bool useDisk) {
    mBundles.clear();
    mDiskRecord.reset();
    for (VFile& record : mVersions.LoadVersions(ServerList(), true)) {
        const std::string path = mPath + record.name;
        if (IsOwnFile(path)) throw DataError("the list names a file of the update itself: " + record.name);
        if (path == Disk()) {
            mDiskRecord = std::move(record);
        } else if (!mVersions.IsSuperseded(record)) {  // A name listed twice counts with its last record.
            mBundles.push_back(std::move(record));
        }
    }

    Versions::UnloadDisk();
    if (useDisk && !MountDisk() && mDiskRecord) {
        if (HasArrived(*mDiskRecord)) return {};
        return {*mDiskRecord};
    }
    std::vector<VFile> wanted;
    for (const VFile& file : mBundles) {
        if (mVersions.IsNew(mPath + file.name, file.len, file.hash) && !HasArrived(file))
            wanted.push_back(file);
    }
    return wanted;
}

/// As the file systems that ignore case see it. The disk counts as a file of the list only by its own name.
bool UpdateFolder::IsOwnFile(const std::string& path) const {
    const std::string folded = Utility::FoldName(path);
    const auto is = [&](const std::string& own) { return folded == Utility::FoldName(own); };
    return is(InstalledList()) || is(PackageList()) || is(ServerList()) || (is(Disk()) && path != Disk()) ||
           (folded + "/").starts_with(Utility::FoldName(Incoming()));
}

void UpdateFolder::Install(bool useDisk) {
    if (useDisk && mDiskRecord) MoveIntoPlace(*mDiskRecord);
    for (const VFile& file : mBundles) MoveIntoPlace(file);
    std::error_code ignored;
    std::filesystem::remove_all(Incoming(), ignored);

    // Loading prefers a loose file, so a stale one would hide the good copy in the disk or the package.
    std::vector<VFile> looseFiles;
    for (const VFile& file : mBundles) {
        if (Versions::Matches(mPath + file.name, file.len, file.hash)) {
            looseFiles.push_back(file);
        } else {
            Utility::RemoveFile(mPath + file.name);
        }
    }
    if (useDisk && Versions::LoadDisk(Disk())) Pack(looseFiles);
    if (std::rename(ServerList().c_str(), InstalledList().c_str()) != 0) {
        throw DataError(InstalledList() + ": the file cannot be written");
    }
}

void UpdateFolder::Remove() {
    mBundles.clear();
    mVersions.Clear();
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
    if (error) engine::Log::Error(mPath + ": " + error.message());
}

/// A damaged disk counts as none, so that it is fetched anew.
bool UpdateFolder::MountDisk() const {
    try {
        return Versions::LoadDisk(Disk());
    } catch (const DataError& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

bool UpdateFolder::HasArrived(const VFile& file) const {
    return Versions::Matches(Incoming() + file.name, file.len, file.hash);
}

/// A file that has not arrived, or has arrived from an earlier list, stays where it is.
void UpdateFolder::MoveIntoPlace(const VFile& file) const {
    if (!HasArrived(file)) return;
    const std::string target = mPath + file.name;
    Utility::CreateFolder(Utility::FolderOf(target));
    if (std::rename((Incoming() + file.name).c_str(), target.c_str()) != 0) {
        throw DataError(target + ": the file cannot be written");
    }
}

void UpdateFolder::Pack(const std::vector<VFile>& looseFiles) const {
    const auto superseded = [this](const VFile& file) { return mVersions.IsSuperseded(file); };
    if (!looseFiles.empty() || std::ranges::any_of(Versions::Disk().Files(), superseded)) {
        mVersions.UpdateDisk(Disk(), looseFiles);
        Versions::LoadDisk(Disk());
    }
    // A disk that was fetched whole need not hold what the list promised.
    for (const VFile& file : mBundles) {
        if (mVersions.IsNew(mPath + file.name, file.len, file.hash))
            throw DataError("the disk lacks " + file.name);
    }
}

}  // namespace brevan
