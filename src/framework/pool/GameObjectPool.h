/// The idle instances of one template, handed out oldest first.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/ObjectTemplate.h"
#include "framework/core/Namespaces.h"

namespace Corvane::Pool {

/// Marks an instance that a pool has handled.
class PoolObject : public Component {
public:
    /// True while the instance is in a pool.
    bool isRecycled = false;
};

/// A new instance at the origin with no rotation.
SceneObject& InstantiateAtOrigin(const ObjectTemplate& source);
/// The same from an asset path; none, and a reported problem, when there is no such template.
SceneObject* InstantiateAtOrigin(const std::string& path);

class GameObjectPool {
public:
    using Callback = std::function<void(SceneObject&)>;

    GameObjectPool(std::string assetPath, int initialCount, int capacity, Callback actionOnGet = {},
                   Callback actionOnRelease = {});

    /// Makes an instance when none is idle; none when the template is missing.
    SceneObject* Get();
    /// Destroys the element when the pool is full.
    void Release(SceneObject& element);

    int PoolItemCount() const { return static_cast<int>(mStack.size()); }
    int InitialCount() const { return mInitialCount; }
    /// How many instances `Get` had to make.
    int countAll() const { return mCountAll; }

private:
    SceneObject* TakeIdle();

    std::deque<Ref<SceneObject>> mStack;
    std::string mAssetPath;
    int mInitialCount;
    int mCapacity;
    Callback mActionOnGet;
    Callback mActionOnRelease;
    int mCountAll = 0;
};

}  // namespace Corvane::Pool
