/// Holds the over-the-air lists for a scene, read from fixed places instead of through `Assets`.
#pragma once

#include "assets/update/ota/AssetBundleVersionManager.h"
#include "engine/scene/Component.h"

namespace brevan {

class AssetBundleManager final : public engine::Component {
public:
    static constexpr const char* IN_PACKAGE_NAME = AssetBundleVersionManager::OTA_INPACKAGE_LIST;
    static constexpr const char* OTA_PACKAGE_NAME = AssetBundleVersionManager::OTA_VERSION_LIST;

    std::vector<BundleFamily> bundleFamiliesInPackage;
    std::vector<BundleFamily> bundleFamiliesOta;

    engine::Routine LoadBundleFamilyInPackageVersion();
    /// Throws `DataError` for a malformed list.
    void LoadLocalBundleFamilyOtaVersion();

    // The scheme defines no server lists, so these do nothing.
    void CheckNeedUpdate(float /*timeBreaker*/) {}
    void DownloadOtaFamilyVersion() {}
};

}  // namespace brevan
