/// Loads a list of assets in the background and reports each of them and the whole. Copies share their
/// callbacks, and the loads keep those alive, so a temporary will do:
///
///     BatchAssetLoader().LoadAsync(paths).SetOnComplete([] { ... });
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace QuonGame {

class BatchAssetLoader {
public:
    using AssetCallback = std::function<void(const std::string& path, AssetPtr asset)>;

    /// Takes over each path's request: callbacks that others had put on it are replaced. An empty list
    /// never completes.
    BatchAssetLoader& LoadAsync(const std::vector<std::string>& assetPathList);

    BatchAssetLoader& SetOnProgress(std::function<void(float)> progressCallback);
    BatchAssetLoader& SetAssetLoadComplete(AssetCallback assetLoadComplete);
    BatchAssetLoader& SetOnComplete(Action onLoadCompleted);

private:
    struct Callbacks {
        std::function<void(float)> onProgress;
        AssetCallback onAssetLoadComplete;
        Action onLoadCompleted;
    };

    std::shared_ptr<Callbacks> mCallbacks = std::make_shared<Callbacks>();
};

}  // namespace QuonGame
