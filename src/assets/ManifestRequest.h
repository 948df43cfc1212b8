/// The load of the manifest, which fills the lookups of `Assets` before the request is done.
#pragma once

#include "assets/BundleRequest.h"
#include "engine/bundle/Bundle.h"

namespace brevan {

class ManifestRequest final : public AssetRequest {
public:
    /// The bundle that holds the manifest.
    static constexpr const char* kBundleName = "manifest.tovra3d";

    /// Where the package's own manifest lies, for `Bundle::ReadAhead`, whose decoding of it this makes known.
    static engine::Bundle::Wanted PackagedManifest();

    void Load() override;
    void LoadImmediate() override;
    void Unload() override;

private:
    void Advance() override;
    float PendingProgress() const override { return mBundle->Progress(); }

    BundleRequestPtr mBundle;
};

}  // namespace brevan
