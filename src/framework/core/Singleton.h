/// The base of the plain managers. A manager keeps its constructor to itself:
///
///     class ItemManager : public Singleton<ItemManager> {
///         friend Singleton;
///         ItemManager() = default;
///     };
#pragma once

#include <type_traits>

#include "engine/core/Lifetime.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

class ISingleton {
public:
    /// Called once on a freshly obtained instance.
    virtual void OnSingletonCreate() {}
    /// Called by the start-up sequence, never by the accessor.
    virtual void Init() {}

protected:
    ~ISingleton() = default;
};

template <class T>
class Singleton : public Object, public ISingleton {
public:
    /// Made on first use, safely from any thread. It is never destroyed, so it can own subscriptions
    /// and timers for the life of the process.
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "Non-Public Constructor() not found!");
        static T* const instance = Create();
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static T* Create() {
        std::unique_ptr<T> instance(new T);
        static_cast<ISingleton&>(*instance).OnSingletonCreate();
        return instance.release();
    }
};

}  // namespace Corvane
