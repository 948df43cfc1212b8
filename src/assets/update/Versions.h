/// The version lists of the package and of the server, a pair for each update, and the one mounted virtual
/// disk: between them they tell which files are out of date. Main thread only.
#pragma once

#include <memory>
#include <unordered_map>

#include "assets/update/VDisk.h"
#include "engine/bundle/BackgroundLoad.h"

namespace brevan {

enum class VerifyBy { Size, Hash };

class Versions {
public:
    static constexpr const char* Filename = "ver";
    static constexpr const char* Dataname = "res";

    static inline VerifyBy verifyBy = VerifyBy::Hash;

    /// A list's version number; -1 when it is missing or unreadable.
    static int LoadVersion(const std::string& file);
    /// Reads the server's list (`update`) or the package's, and makes the folders of its files beside it.
    /// Throws `DataError`, having made nothing, when the list is damaged or unsafe.
    std::vector<VFile> LoadVersions(const std::string& file, bool update = false);

    /// Mounts the disk, so that bundle requests find its files. See `VDisk::Load`.
    static bool LoadDisk(const std::string& file);
    static void UnloadDisk();
    static const VDisk& Disk();
    /// Forgets both lists and the disk.
    void Clear();

    /// Whether that content is neither in the package, nor in the disk, nor at `path`. The package's list
    /// looks `path` up relative to its own folder.
    bool IsNew(const std::string& path, int64_t len, const std::string& hash) const;
    /// Whether the file at `path` has that content, as far as `verifyBy` asks.
    static bool Matches(const std::string& path, int64_t len, const std::string& hash);
    /// Whether the server's list gives this file other content.
    bool IsSuperseded(const VFile& file) const;
    /// Rebuilds the disk from the loose `newFiles` and what the server's list still wants of the old one.
    void UpdateDisk(const std::string& savePath, const std::vector<VFile>& newFiles) const;

    /// Writes the disk and the list that a server publishes beside these bundles.
    static void BuildVersions(const std::string& outputPath, const std::vector<std::string>& bundles,
                              int version);

    /// A call for any thread that opens the bundle starting `offset` bytes into the file at `path`, or
    /// into the disk's copy when no such file lies there. It throws `DataError` on failure.
    static std::function<engine::AssetPtr()> BundleOpener(const std::string& path, uint64_t offset);
    // For bundle files without a prefix.
    static engine::AssetPtr LoadAssetBundleFromFile(const std::string& path) {
        return BundleOpener(path, 0)();
    }
    static engine::BackgroundLoad LoadAssetBundleFromFileAsync(const std::string& path) {
        return engine::BackgroundLoad(BundleOpener(path, 0));
    }

private:
    /// A loaded version list: its records by name, and the folder that those names are relative to.
    struct VersionList {
        std::string folder;
        std::unordered_map<std::string, VFile> records;

        /// None when the list lacks that name.
        const VFile* Find(const std::string& name) const;
    };

    /// The one mounted disk, which outlives any update: the game's loads read it once the update's scene
    /// has given way to the game's.
    static inline VDisk mDisk;

    VersionList mBaseData;    // The package's list.
    VersionList mUpdateData;  // The server's list.
};

}  // namespace brevan
