/*
 * Works out which files an update must fetch, and rebuilds the virtual disk from them.
 * `LoadVersions` fills the two lists, against which `IsNew` and `UpdateDisk` then judge files, so
 * it has to run first. The lists belong to one object, but the mounted disk is shared by all of
 * them, and `Clear` on one unmounts it for the others as well.
 */
#include "assets/update/Versions.h"

#include <fmt/core.h>

#include "assets/update/Utility.h"
#include "engine/bundle/Bundle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace brevan {
namespace {

using namespace engine;

// A missing file gives the checksum of empty input, so both callers settle the length first.
std::string HashOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Utility::GetCRC32Hash(file);
}

VFile Describe(const std::string& folder, const std::string& name) {
    const int64_t length = Utility::FileLength(folder + name);
    if (length < 0) throw DataError(folder + name + ": the file cannot be opened");
    return {name, length, HashOfFile(folder + name)};
}

}  // namespace

const VFile* Versions::VersionList::Find(const std::string& name) const {
    const auto found = records.find(name);
    return found == records.end() ? nullptr : &found->second;
}

int Versions::LoadVersion(const std::string& file) {
    if (!Files::Exists(file)) return -1;
    try {
        return RecordReader(file).ReadInt32();
    } catch (const DataError& failure) {
        Log::Error(failure.what());
        return -1;
    }
}

std::vector<VFile> Versions::LoadVersions(const std::string& file, bool update) {
    VersionList& list = update ? mUpdateData : mBaseData;
    // The list is emptied before the file is opened, so a failed load does not leave the previous
    // records behind.
    list = {Utility::FolderOf(file), {}};
    RecordReader reader(file);
    // This call also moves the reader past the version number; without it `ReadRecords` would take
    // the version for its count.
    Log::Info(fmt::format("LoadVersions:{}", reader.ReadInt32()));
    std::vector<VFile> records = reader.ReadRecords();
    for (const VFile& record : records) {
        list.records[record.name] = record;
        Utility::CreateFolder(Utility::FolderOf(list.folder + record.name));
    }
    return records;
}

bool Versions::LoadDisk(const std::string& file) {
    return mDisk.Load(file);
}

void Versions::UnloadDisk() {
    mDisk.Clear();
}

const VDisk& Versions::Disk() {
    return mDisk;
}

void Versions::Clear() {
    mBaseData = {};
    mUpdateData = {};
    UnloadDisk();
}

bool Versions::IsNew(const std::string& path, int64_t len, const std::string& hash) const {
    const std::string name = Utility::NameWithin(mBaseData.folder, path);
    const VFile* base = mBaseData.Find(name);
    // A `res` that the package lists counts as present whatever its length and hash.
    if (base && (name == Dataname || base->HasContent(len, hash))) return false;
    const VFile* packed = mDisk.GetFile(path);
    if (packed && packed->HasContent(len, hash)) return false;
    return !Matches(path, len, hash);
}

bool Versions::Matches(const std::string& path, int64_t len, const std::string& hash) {
    // A missing file has length -1, which no loaded record has, and the contents are read only
    // when the lengths agree.
    return Utility::FileLength(path) == len &&
           (verifyBy == VerifyBy::Size || Utility::VerifyCrc32Hash(HashOfFile(path), hash));
}

bool Versions::IsSuperseded(const VFile& file) const {
    const VFile* wanted = mUpdateData.Find(file.name);
    return wanted && !wanted->HasContent(file.len, file.hash);
}

void Versions::UpdateDisk(const std::string& savePath, const std::vector<VFile>& newFiles) const {
    std::vector<VFile> saveFiles;
    for (const VFile& file : mDisk.Files()) {
        // `IsSuperseded` is false for a file that the server's list lacks, so `Find` is needed to
        // drop those.
        if (mUpdateData.Find(file.name) && !IsSuperseded(file)) saveFiles.push_back(file);
    }
    // The offsets in `saveFiles` come from the mounted disk but are read from `savePath`, so both
    // must be the same file. The mounted records are out of date afterwards until `LoadDisk` runs
    // again.
    VDisk::Update(savePath, newFiles, saveFiles);
}

void Versions::BuildVersions(const std::string& outputPath, const std::vector<std::string>& bundles,
                             int version) {
    const std::string folder = outputPath + "/";
    VDisk disk;
    disk.name = folder + Dataname;
    for (const std::string& bundle : bundles) disk.AddFile(Describe(folder, bundle));
    disk.Save();

    std::vector<VFile> records = disk.Files();
    // The disk's own record can be made only after `Save`, which creates the file to be measured.
    records.insert(records.begin(), Describe(folder, Dataname));
    if (!Files::Write(folder + Filename, EncodeInt32(version) + EncodeRecords(records))) {
        throw DataError(folder + Filename + ": the file cannot be written");
    }
}

std::function<AssetPtr()> Versions::BundleOpener(const std::string& path, uint64_t offset) {
    const VFile* packed = mDisk.GetFile(path);
    if (!packed || Files::Exists(path)) return [path, offset] { return Bundle::Open(path, offset); };
    // The opener holds copies of the path and start, so it does not touch `mDisk` on its thread. A
    // file packed at 5000 with an `offset` of 16 opens at 5016. An opener made before a rebuild
    // keeps the old place.
    return [disk = mDisk.name, start = packed->offset + offset] { return Bundle::Open(disk, start); };
}

}  // namespace brevan
