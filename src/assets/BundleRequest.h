/// The opening of one bundle file, blocking or in the background; `name` is the file's path.
#pragma once

#include <cstdint>
#include <optional>

#include "assets/AssetRequest.h"
#include "engine/bundle/BackgroundLoad.h"

namespace engine {
class Bundle;
}

namespace brevan {

class BundleRequest : public AssetRequest {
public:
    /// Bytes that stand in every bundle file ahead of the bundle itself.
    static constexpr uint64_t kPrefixSize = 31;

    /// None while not loaded, or when loading failed.
    std::shared_ptr<Bundle> AssetBundle() const;

    void Load() override;
    /// Finishes a pending load now, blocking, and warns of the stall.
    void LoadImmediate() final;
    /// The same without the warning, for a wait that is meant.
    virtual void Wait() {}

protected:
    /// A call that opens the bundle and can be made on any thread.
    std::function<AssetPtr()> Opener() const;
};

class BundleRequestAsync final : public BundleRequest {
public:
    void Load() override;
    void Wait() override;
    void Unload() override;

private:
    void Advance() override;
    float PendingProgress() const override;
    void TakeBundle();

    std::optional<BackgroundLoad> mOperation;
};

using BundleRequestPtr = std::shared_ptr<BundleRequest>;

}  // namespace brevan
