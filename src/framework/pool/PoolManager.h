/// Keeps a pool for each template of which instances come and go often. Idle instances are its children,
/// parked far outside every camera, so a taker has to give its instance a parent and a position.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "framework/pool/GameObjectPool.h"

namespace Corvane::Pool {

struct PoolItem {
    std::string assetPath;
    int initialCount = 0;   ///< Instances made when the template has loaded.
    int overflowCount = 0;  ///< The most idle instances kept.

    void Bind(Fields& fields);
};

class PoolManager final : public MonoSingleton<PoolManager> {
public:
    std::vector<PoolItem> poolItems;
    /// The launch pools have been filled.
    bool isInited = false;
    /// From the start of the launch load until the first pool is filled.
    bool asyncLoading = false;

    void Bind(Fields& fields) override;
    void OnSingletonCreate() override;

    /// Registers the launch pools, which work at once, and fills them over the next frames.
    void InitPool();
    void AddPoolItem(PoolItem item) { poolItems.push_back(std::move(item)); }
    /// Makes a pool for every registration that has none.
    void CheckAndFilter();

    /// A path without a pool gets a small one. None when there is no such template.
    Ref<SceneObject> Take(const std::string& path, int initSize = 1);
    /// False when the path has no pool, or the instance is gone or has been returned already.
    bool Return(const std::string& path, SceneObject* instance);
    /// A new instance that belongs to no pool.
    Ref<SceneObject> TakeUIWindow(const std::string& path) { return InstantiateAtOrigin(path); }

    bool CheckHasAsset(const std::string& path) const { return poolDict.contains(path); }
    int GetCachedItemCount(const std::string& path) const;

    // A stock of empty objects, beside the pools.
    /// Fills the stock afresh.
    void ClearAll();
    SceneObject& TakeGameObject(Transform* parent);
    void ReturnGameObject(SceneObject& go);

private:
    GameObjectPool& EnsurePool(const PoolItem& item);
    void Fill(const std::string& path, const ObjectTemplate& source);
    void Park(SceneObject& instance) const;

    std::map<std::string, GameObjectPool> poolDict;
    std::deque<Ref<SceneObject>> mGoPool;
    bool mLaunched = false;
};

}  // namespace Corvane::Pool
