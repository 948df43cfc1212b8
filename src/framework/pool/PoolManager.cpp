/*
 * Reuses instances of templates by asset path. Registrations gather in `poolItems`,
 * `CheckAndFilter` makes a pool in `poolDict` for each, and `InitPool` loads the templates so that
 * `Fill` can stock a pool as its template arrives. `Take` and `Return` then work on `poolDict`,
 * whose pools are given `Wake` and `Park` to ready an instance and put it away. A separate queue
 * of empty objects is filled by `ClearAll` and shared by `TakeGameObject` and `ReturnGameObject`.
 */
#include "framework/pool/PoolManager.h"

#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/core/LogManager.h"
#include "framework/res/BatchAssetLoader.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::Pool {
namespace {

constexpr Vec3 kParkingPlace{99999.0f};
constexpr int kOnDemandCapacity = 2;
constexpr int kEmptyObjectStock = 256;

std::vector<PoolItem> LaunchPools() {
    // clang-format off
    return {
        {Res::PREFAB_TILE,                 64, 256},
        {Res::PREFAB_COIN,                 16,  64},
        {Res::PREFAB_CLEAR_SCORE,           4,   6},
        {Res::PREFAB_WIN_GOLD_SPARK,        8,  32},
        {Res::PREFAB_LEAF_SPREAD_VFX,       2,   4},
        {Res::PREFAB_BOMB_TOOL,             1,   2},
        {Res::PREFAB_GAME_WIN_BUTTON,       1,   2},
        {Res::PREFAB_VFX_HINT,              4,  10},
        {Res::PREFAB_VFX_TRAIL,             4,  10},
        {Res::PREFAB_COMMON_FLOAT_REWARDS,  4,   6},
    };
    // clang-format on
}

/// Coins and sparks start their effects by being switched on; everything else idles active.
bool SleepsWhileIdle(const SceneObject& instance) {
    // A part of the name is enough, so added text does no harm. `Wake` and `Park` both ask this,
    // so renaming an instance while it is out could make them disagree.
    return instance.name.find("prefab_coin") != std::string::npos ||
           instance.name.find("prefab_win_gold_spark") != std::string::npos;
}

void Wake(SceneObject& instance) {
    if (SleepsWhileIdle(instance)) instance.SetActive(true);
}

}  // namespace

void PoolItem::Bind(Fields& fields) {
    fields(FIELD(assetPath));
    fields(FIELD(initialCount));
    fields(FIELD(overflowCount));
}

void PoolManager::Bind(Fields& fields) {
    fields(FIELD(poolItems));
}

void PoolManager::OnSingletonCreate() {
    transform().SetPosition(kParkingPlace);
    CheckAndFilter();
}

void PoolManager::InitPool() {
    if (std::exchange(mLaunched, true)) return;
    for (PoolItem& item : LaunchPools()) AddPoolItem(std::move(item));
    // The pools must exist before the load starts, because `Fill` finds its pool with `at`, which
    // throws for an unknown path.
    CheckAndFilter();

    std::vector<std::string> paths;
    for (const PoolItem& item : poolItems) paths.push_back(item.assetPath);
    asyncLoading = true;
    const Ref<PoolManager> self = this;
    // Callbacks set after `LoadAsync` still count, as the loads share them with the loader. Each
    // asset is reported before the whole, so `isInited` is set after the last `Fill`.
    QuonGame::BatchAssetLoader()
        .LoadAsync(paths)
        .SetAssetLoadComplete([self](const std::string& path, const AssetPtr& asset) {
            // A missing asset or one of another class casts to null, and its pool is then not
            // filled.
            const auto* source = dynamic_cast<const ObjectTemplate*>(asset.get());
            if (self && source) self->Fill(path, *source);
        })
        .SetOnComplete([self] {
            if (self) self->isInited = true;
        });
}

void PoolManager::Fill(const std::string& path, const ObjectTemplate& source) {
    GameObjectPool& pool = poolDict.at(path);
    for (int i = 0; i < pool.InitialCount(); ++i) pool.Release(InstantiateAtOrigin(source));
    asyncLoading = false;
}

void PoolManager::CheckAndFilter() {
    for (const PoolItem& item : poolItems) EnsurePool(item);
}

GameObjectPool& PoolManager::EnsurePool(const PoolItem& item) {
    const auto park = [this](SceneObject& instance) { Park(instance); };
    // `try_emplace` leaves an existing pool alone, so the first registration decides the counts:
    // for a path registered with 64 and 256, `Take(path, 1)` changes neither. The reference
    // outlasts later insertions, since a `std::map` does not move its elements.
    return poolDict
        .try_emplace(item.assetPath, item.assetPath, item.initialCount, item.overflowCount, Wake, park)
        .first->second;
}

void PoolManager::Park(SceneObject& instance) const {
    if (SleepsWhileIdle(instance)) instance.SetActive(false);
    instance.transform().SetParent(&transform());
    instance.transform().SetLocalPosition(Vec3(0.0f));
}

Ref<SceneObject> PoolManager::Take(const std::string& path, int initSize) {
    return EnsurePool({path, initSize, kOnDemandCapacity}).Get();
}

bool PoolManager::Return(const std::string& path, SceneObject* instance) {
    const auto pool = poolDict.find(path);
    if (pool == poolDict.end()) {
        LogManager::LogError("当前缓存池路径", path, "还未注册...");
        return false;
    }
    // The flag stops a second return, which would put one object into the pool twice and let two
    // takers share it.
    if (!instance || CorvaneAPIExtension::GetComponentExt<PoolObject>(instance).isRecycled) return false;
    pool->second.Release(*instance);
    return true;
}

int PoolManager::GetCachedItemCount(const std::string& path) const {
    const auto pool = poolDict.find(path);
    return pool == poolDict.end() ? 0 : pool->second.PoolItemCount();
}

void PoolManager::ClearAll() {
    for (SceneObject* old : std::exchange(mGoPool, {})) {
        if (old) old->Destroy();
    }
    for (int i = 0; i < kEmptyObjectStock; ++i) ReturnGameObject(SceneObject::Create("empty"));
}

SceneObject& PoolManager::TakeGameObject(Transform* parent) {
    if (mGoPool.empty()) return SceneObject::Create("empty", parent);
    // Objects leave at the front and come back at the end, so the one idle longest goes first. It
    // is switched on last, when its parent and place are set.
    SceneObject& go = *mGoPool.front();
    mGoPool.pop_front();
    go.transform().SetParent(parent);
    go.transform().SetLocalPosition(Vec3(0.0f));
    go.SetActive(true);
    return go;
}

void PoolManager::ReturnGameObject(SceneObject& go) {
    go.transform().SetLocalScale(1.0f);
    go.SetActive(false);
    go.transform().SetParent(&transform());
    mGoPool.emplace_back(&go);
}

}  // namespace Corvane::Pool
