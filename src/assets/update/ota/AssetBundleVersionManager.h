/// The over-the-air scheme: the bundle lists of the package and of the download location, and the fetching
/// of a set of files. It cannot yet learn from a server what is new; the caller fills `DownloadPkg`.
#pragma once

#include <map>

#include "assets/update/ota/BundleFamily.h"
#include "engine/core/Value.h"
#include "engine/reactive/Routine.h"

namespace brevan {

struct DownloadPkgInfo {
    std::vector<std::string> assetsList;
    int fileNums = 0;
    int64_t bytes = 0;

    bool IsEmpty() const { return fileNums == 0 && bytes == 0 && assetsList.empty(); }
    void AddOneAsset(std::string asset, int64_t assetBytes);
};

class AssetBundleVersionManager {
public:
    static constexpr const char* OTA_INPACKAGE_LIST = "inpackageversion.json";
    static constexpr const char* OTA_VERSION_LIST = "otaversion.json";
    static constexpr const char* VERSION = "versions.txt";

    static AssetBundleVersionManager& Instance();

    std::string downloadURL;  ///< At first the setting `updates.downloadURL`.
    std::vector<BundleFamily> bundleFamiliesInPackage;
    std::vector<BundleFamily> bundleFamiliesOta;
    std::string localVersion;
    std::string serverVersion;
    DownloadPkgInfo DownloadPkg;

    engine::Action onDownloadCompleted;
    std::function<void(float)> onDownloadProgress;
    engine::Action onDownloadFail;

    /// Runs the three loaders below. A missing or unreadable file gives version "1" or an empty list.
    engine::Routine Init();
    engine::Routine LoadLocalVersion();
    engine::Routine LoadLocalBundleFamilyOtaVersion();
    engine::Routine LoadBundleFamilyInPackageVersion();

    void SimServerVersion() { serverVersion = localVersion; }
    bool CheckNeedUpdate() const { return localVersion != serverVersion; }
    /// The bundle of each downloaded asset; of two families the later wins.
    std::map<std::string, std::string> RetrieveAsset2BundleList() const;

    /// Fetches the files of `DownloadPkg`. One unsafe name fails the whole set.
    void DownLoad() const;
    static void RetryDownloadWhenFailed();
    std::string GetDownloadURL(const std::string& filename) const;
    static engine::Routine DownloadText(std::string url,
                                        std::function<void(const std::string&)> downloadCompleted,
                                        engine::Action downloadFail);

    using JsonReader = std::function<void(const engine::Value&)>;
    /// Hands `read` the JSON at a path or URL; null when there is none, or when `read` rejects it by
    /// throwing.
    static engine::Routine LoadTextAssetObject(std::string path, JsonReader read);

    // The scheme defines no server lists, so these do nothing.
    void DownloadOtaVersionList(const engine::Action& /*succeed*/, const engine::Action& /*failed*/) {}
    void SaveVersions(const std::vector<BundleFamily>& /*list*/) {}

private:
    AssetBundleVersionManager();
};

}  // namespace brevan
