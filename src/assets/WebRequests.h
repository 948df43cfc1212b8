/// The requests for an asset or a bundle whose `name` is a URL. They finish only in the background.
#pragma once

#include <array>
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
    /// Also keeps it on the device under `hash`, and loads it from there the next time.
    bool cache = false;
    std::array<uint64_t, 2> hash{};
    /// The file's length as the manifest lists it, which the download may not pass; 0 when unlisted.
    int64_t len = 0;

    void Load() override;
    void Unload() override;

private:
    void Advance() override;
    float PendingProgress() const override { return mDownload->Progress(); }
    std::string CachePath() const;

    std::optional<HttpRequest> mDownload;
};

}  // namespace brevan
