/// The base of the managers that live on a scene object: `UIManager::Instance()->LockTouch()`.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/MonoSingletonCreator.h"

namespace Corvane {

template <class T>
class MonoSingleton : public Component, public ISingleton {
public:
    /// The live instance, found in the scene or made on first use, and made again after its object was
    /// destroyed. None once the application has begun to quit, so `OnDestroy` code must check.
    static Ref<T> Instance() {
        if (!mInstance && !mOnApplicationQuit) {
            T& instance = MonoSingletonCreator::CreateMonoSingleton<T>();
            // An `Awake` that asked for the instance has been through here already.
            if (!mInstance) {
                mInstance = &instance;
                static_cast<ISingleton&>(instance).OnSingletonCreate();
            }
        }
        return mInstance;
    }

    virtual void Dispose() {
        MonoSingletonCreator::DisposeObject(object());
        if (MonoSingletonCreator::IsUnitTestMode) mInstance = nullptr;
    }

protected:
    void OnApplicationQuit() override {
        mOnApplicationQuit = true;
        if (mInstance) mInstance->object().Destroy();
        mInstance = nullptr;
    }

private:
    inline static Ref<T> mInstance;
    inline static bool mOnApplicationQuit = false;
};

}  // namespace Corvane
