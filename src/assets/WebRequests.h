/// The requests for an asset or a bundle whose `name` is a URL. They finish only in the background.
#pragma once

#include <optional>

#include "assets/BundleRequest.h"
#include "engine/net/HttpRequest.h"

namespace brevan {

/// A texture or a sound arrives in `asset`, a `TextAsset` in `text`, anything else in `bytes`.
class WebAssetRequest final : public AssetRequest {
public:
    std::string text;
    std::string bytes;

    void Load() override;
    void Unload() override;

private:
    void Advance() override;
    float PendingProgress() const override { return mDownload->Progress(); }

    std::optional<HttpRequest> mDownload;
};

/// Keeps the downloaded bundle file in memory.
class WebBundleRequest final : public BundleRequest {
public:
    void Load() override;
    void Unload() override;

private:
    void Advance() override;
    float PendingProgress() const override { return mDownload->Progress(); }

    std::optional<HttpRequest> mDownload;
};

}  // namespace brevan
