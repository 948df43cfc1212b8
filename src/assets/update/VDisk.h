/// The virtual disk: many files packed into one, as their records followed by their bytes.
#pragma once

#include <unordered_map>

#include "assets/update/VFile.h"

namespace brevan {

class VDisk {
public:
    std::string name;  ///< The path of the disk file.

    const std::vector<VFile>& Files() const { return mFiles; }
    bool Exists() const { return !mFiles.empty(); }
    /// By its stored name, or by that name behind the disk's folder. None when the disk lacks it.
    const VFile* GetFile(const std::string& path) const;

    void AddFile(VFile file);
    void AddFile(std::string path, int64_t len, std::string hash);
    void Clear();

    // These throw `DataError` for a damaged disk or a failed write, and then change nothing.
    /// False when there is no such file.
    bool Load(const std::string& path);
    /// Packs the added files, which lie loose in the disk's folder.
    void Save() const;
    /// Rewrites the disk at `dataPath` from the loose `newFiles` and those of its own `saveFiles` that they
    /// do not replace, then deletes their loose copies. `Load` it again afterwards.
    static void Update(const std::string& dataPath, const std::vector<VFile>& newFiles,
                       const std::vector<VFile>& saveFiles);

private:
    std::vector<VFile> mFiles;
    std::unordered_map<std::string, size_t> mIndexByName;
};

}  // namespace brevan
