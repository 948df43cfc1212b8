/*
 * Keeps released scene objects in a queue and hands them out again before making new ones from the
 * template. Get takes from the front and Release adds at the back, so the longest idle instance
 * goes first. The PoolObject mark on each instance follows this path, cleared by Get and set by
 * Release.
 */
#include "framework/pool/GameObjectPool.h"

#include "engine/core/Problems.h"
#include "framework/core/LogManager.h"
#include "framework/res/AssetLoader.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::Pool {

using CorvaneAPIExtension::GetComponentExt;

SceneObject& InstantiateAtOrigin(const ObjectTemplate& source) {
    SceneObject& instance = source.Instantiate();
    instance.transform().SetLocalPosition(Vec3(0.0f));
    instance.transform().SetRotation(0.0f);
    return instance;
}

SceneObject* InstantiateAtOrigin(const std::string& path) {
    if (const auto source = AssetLoader::LoadAsset<ObjectTemplate>(path))
        return &InstantiateAtOrigin(*source);
    Problems::Report("There is no template \"" + path + "\"");
    return nullptr;
}

GameObjectPool::GameObjectPool(std::string assetPath, int initialCount, int capacity, Callback actionOnGet,
                               Callback actionOnRelease)
    : mAssetPath(std::move(assetPath)),
      mInitialCount(initialCount),
      mCapacity(capacity),
      mActionOnGet(std::move(actionOnGet)),
      mActionOnRelease(std::move(actionOnRelease)) {}

SceneObject* GameObjectPool::Get() {
    SceneObject* instance = TakeIdle();
    if (!instance) {
        instance = InstantiateAtOrigin(mAssetPath);
        if (!instance) return nullptr;
        // Only new instances are given unit scale and switched on here; a reused one comes back as
        // it was released, apart from what the callback changes.
        instance->transform().SetLocalScale(1.0f);
        instance->SetActive(true);
        ++mCountAll;
    }
    GetComponentExt<PoolObject>(instance).isRecycled = false;
    if (mActionOnGet) mActionOnGet(*instance);
    return instance;
}

SceneObject* GameObjectPool::TakeIdle() {
    while (!mStack.empty()) {
        SceneObject* instance = mStack.front();
        mStack.pop_front();
        // An instance can be destroyed while it is idle, so dead entries are discarded until a
        // live one turns up. Until then they still count towards PoolItemCount.
        if (instance && !instance->IsDestroyed()) return instance;
    }
    return nullptr;
}

void GameObjectPool::Release(SceneObject& element) {
    GetComponentExt<PoolObject>(element).isRecycled = true;
    // At the limit the element is destroyed without the release callback. With a capacity of 0, no
    // instance is ever kept.
    if (PoolItemCount() >= mCapacity) {
        LogManager::LogError("超出缓存池容量，当前元素已销毁...");
        element.SetActive(false);
        element.Destroy();
        return;
    }
    if (mActionOnRelease) mActionOnRelease(element);
    mStack.emplace_back(&element);
}

}  // namespace Corvane::Pool
