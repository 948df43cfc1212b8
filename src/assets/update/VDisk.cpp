/*
 * Packs files into one disk file and finds them in it again. `Save` and `Update` both end in
 * `WriteDisk`, which writes the records and then the files' bytes in the same order. `Load` relies
 * on that order, since the offsets are not stored but added up from the lengths.
 */
#include "assets/update/VDisk.h"

#include <algorithm>
#include <array>

#include "assets/update/StagedFile.h"
#include "assets/update/Utility.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace brevan {
namespace {

using engine::DataError;

constexpr int64_t kCopyBufferSize = 4096;

void CopyBytes(const std::string& source, int64_t offset, int64_t count, StagedFile& target) {
    std::ifstream file(source, std::ios::binary);
    file.seekg(offset);
    std::array<char, kCopyBufferSize> buffer;
    // 10000 bytes go as 4096, 4096 and 1808; `left` then drops below zero and ends the loop.
    for (int64_t left = count; left > 0; left -= kCopyBufferSize) {
        const int64_t piece = std::min(left, kCopyBufferSize);
        if (!file.read(buffer.data(), piece)) throw DataError(source + ": the file is cut short");
        target.Append({buffer.data(), static_cast<size_t>(piece)});
    }
}

/// The first `looseCount` files come from the disk's folder, the others from the disk being replaced.
void WriteDisk(const std::string& path, const std::vector<VFile>& files, size_t looseCount) {
    StagedFile disk(path);
    disk.Append(EncodeRecords(files));
    for (size_t i = 0; i < files.size(); ++i) {
        if (i < looseCount) {
            CopyBytes(Utility::FolderOf(path) + files[i].name, 0, files[i].len, disk);
        } else {
            // The old disk is read while the new one is being built, so nothing may take its place
            // before `Commit`.
            CopyBytes(path, files[i].offset, files[i].len, disk);
        }
    }
    if (!disk.Commit()) throw DataError(path + ": the file cannot be written");
}

}  // namespace

const VFile* VDisk::GetFile(const std::string& path) const {
    const auto found = mIndexByName.find(Utility::NameWithin(Utility::FolderOf(name), path));
    return found == mIndexByName.end() ? nullptr : &mFiles[found->second];
}

void VDisk::AddFile(VFile file) {
    // A repeated name keeps both entries in `mFiles`, but lookups find the later one.
    mIndexByName[file.name] = mFiles.size();
    mFiles.push_back(std::move(file));
}

void VDisk::AddFile(std::string path, int64_t len, std::string hash) {
    AddFile({std::move(path), len, std::move(hash)});
}

void VDisk::Clear() {
    mFiles.clear();
    mIndexByName.clear();
}

bool VDisk::Load(const std::string& path) {
    if (!engine::Files::Exists(path)) return false;
    RecordReader reader(path);
    VDisk loaded;
    loaded.name = path;
    int64_t dataLength = 0;
    for (VFile& file : reader.ReadRecords()) {
        // If the records end at byte 50, files of 10 and 20 bytes get the offsets 50 and 60, and
        // at least 30 bytes must follow.
        file.offset = reader.Position() + dataLength;
        dataLength += file.len;
        loaded.AddFile(std::move(file));
    }
    if (dataLength > reader.Remaining()) throw DataError(path + ": the file is cut short");
    *this = std::move(loaded);
    return true;
}

void VDisk::Save() const {
    WriteDisk(name, mFiles, mFiles.size());
}

void VDisk::Update(const std::string& dataPath, const std::vector<VFile>& newFiles,
                   const std::vector<VFile>& saveFiles) {
    VDisk rebuilt;
    for (const VFile& file : newFiles) rebuilt.AddFile(file);
    for (const VFile& file : saveFiles) {
        // `rebuilt` has no name, so `GetFile` compares stored names as they are. The new files
        // went in first, so they win, and they fill the places below `looseCount` in `WriteDisk`.
        if (!rebuilt.GetFile(file.name)) rebuilt.AddFile(file);
    }
    WriteDisk(dataPath, rebuilt.mFiles, newFiles.size());
    // The loose copies were the source of the new disk, so they may go only once it is written.
    // Those of kept files go too, as `Versions::BundleOpener` would prefer them to the disk.
    for (const VFile& file : rebuilt.mFiles) {
        const std::string loose = Utility::FolderOf(dataPath) + file.name;
        if (Utility::RemoveFile(loose)) engine::Log::Info("Delete:" + loose);
    }
}

}  // namespace brevan
