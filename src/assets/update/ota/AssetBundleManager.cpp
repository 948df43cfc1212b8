/*
 * Fills a scene's two lists of bundle families, the package's through a routine and the downloaded
 * one at once.
 */
#include "assets/update/ota/AssetBundleManager.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace brevan {

using namespace engine;

Routine AssetBundleManager::LoadBundleFamilyInPackageVersion() {
    return AssetBundleVersionManager::LoadTextAssetObject(
        Application::Instance().packageAssetsPath + "/" + IN_PACKAGE_NAME,
        [this](const Value& json) { bundleFamiliesInPackage = BundleFamily::ReadList(json); });
}

void AssetBundleManager::LoadLocalBundleFamilyOtaVersion() {
    // A missing file gives `ReadList` a null value, while malformed JSON throws past the recovery
    // that `LoadTextAssetObject` has.
    const auto text = Files::Read(Application::Instance().persistentDataPath + "/ota/" + OTA_PACKAGE_NAME);
    bundleFamiliesOta = BundleFamily::ReadList(text ? Value::FromJson(*text) : Value());
}

}  // namespace brevan
