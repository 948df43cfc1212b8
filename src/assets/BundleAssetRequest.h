/// The load of an asset that the manifest lists. It holds its bundle and that bundle's dependencies.
#pragma once

#include "assets/BundleRequest.h"

namespace brevan {

class BundleAssetRequest : public AssetRequest {
public:
    explicit BundleAssetRequest(std::string bundleName) : assetBundleName(std::move(bundleName)) {}

    const std::string assetBundleName;

    void Load() override;
    void Unload() override;

protected:
    void HoldBundles(bool async);
    /// Reads the asset from its bundle, blocking.
    void ReadAsset();

    /// The asset's own bundle, then the dependencies.
    std::vector<BundleRequestPtr> mBundles;
};

class BundleAssetRequestAsync : public BundleAssetRequest {
public:
    using BundleAssetRequest::BundleAssetRequest;

    void Load() override;
    void LoadImmediate() override;
    void Unload() override;

protected:
    void Advance() override;
    /// Runs `load` in the background; its result becomes the asset at a later update.
    void StartOperation(std::function<AssetPtr()> load);

private:
    float PendingProgress() const override;
    void StartWhenBundlesAreOpen();
    void TakeAsset();

    std::optional<BackgroundLoad> mOperation;
};

}  // namespace brevan
