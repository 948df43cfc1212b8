/*
 * Starts a load for each path and counts the completions in a counter that belongs to that one
 * call. The callbacks sit in a shared object and are read when a load completes, so they can be
 * set after `LoadAsync`, as long as the loads are still running; nothing is replayed for a late
 * one.
 */
#include "framework/res/BatchAssetLoader.h"

#include "assets/Assets.h"

namespace QuonGame {

BatchAssetLoader& BatchAssetLoader::LoadAsync(const std::vector<std::string>& assetPathList) {
    std::vector<brevan::AssetRequestPtr> requests;
    requests.reserve(assetPathList.size());
    for (const std::string& path : assetPathList) requests.push_back(brevan::Assets::LoadAssetAsync(path));

    // All are cleared before any is set, or a path listed twice would be counted only once.
    size_t taskCount = 0;
    for (const brevan::AssetRequestPtr& request : requests) {
        // A path without a request gets no callback below, so counting it would keep the total out
        // of reach.
        if (!request) continue;
        request->completed.clear();
        ++taskCount;
    }

    const auto loadedCount = std::make_shared<size_t>(0);
    for (size_t i = 0; i < requests.size(); ++i) {
        if (!requests[i]) continue;
        requests[i]->completed.emplace_back([callbacks = mCallbacks, path = assetPathList[i], loadedCount,
                                             taskCount](brevan::AssetRequest& request) {
            // For four paths of which one has no request, `taskCount` is 3: progress runs 1/3,
            // 2/3, 1, and the third completion also ends the batch. Progress comes before the
            // asset's own callback, so it reads 1 just before the last asset is handed over.
            const size_t loaded = ++*loadedCount;
            if (callbacks->onProgress) {
                callbacks->onProgress(static_cast<float>(loaded) / static_cast<float>(taskCount));
            }
            if (callbacks->onAssetLoadComplete) callbacks->onAssetLoadComplete(path, request.asset);
            if (loaded == taskCount && callbacks->onLoadCompleted) callbacks->onLoadCompleted();
        });
    }
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnProgress(std::function<void(float)> progressCallback) {
    mCallbacks->onProgress = std::move(progressCallback);
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetAssetLoadComplete(AssetCallback assetLoadComplete) {
    mCallbacks->onAssetLoadComplete = std::move(assetLoadComplete);
    return *this;
}

BatchAssetLoader& BatchAssetLoader::SetOnComplete(Action onLoadCompleted) {
    mCallbacks->onLoadCompleted = std::move(onLoadCompleted);
    return *this;
}

}  // namespace QuonGame
