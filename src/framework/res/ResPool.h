/// The process-wide cache of sprite atlases, by asset path. Nothing is ever removed.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Pool {

class ResPool {
public:
    /// Stores or replaces the entry; `asset` may be none.
    static void Push(const std::string& assetPath, AssetPtr asset);

    /// None when there is no entry, or it is of another class.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& assetPath) {
        return std::dynamic_pointer_cast<T>(Find(assetPath));
    }

    static void OnOneAssetLoadComplete(const std::string& assetPath, AssetPtr asset) {
        Push(assetPath, std::move(asset));
    }
    /// The pool has nothing of its own to load, so `onCompleted` runs at once.
    static void LoadAsync(const Action& onCompleted);

private:
    static AssetPtr Find(const std::string& assetPath);
};

}  // namespace TileGame::Pool
