/// Streams of values.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Problems.h"
#include "engine/reactive/Subscription.h"

namespace engine {

/// Pushes each value to its subscribers at once, in subscription order. A subscriber may subscribe,
/// dispose or destroy the subject; one that throws is reported and the others still run.
template <class... Args>
class Subject {
public:
    using Handler = std::function<void(const Args&...)>;

    Subscription Subscribe(Owner owner, Handler handler) {
        std::erase_if(mEntries, [](const auto& entry) { return !entry->Live(); });
        mEntries.push_back(std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(handler)}));
        return Subscription(mEntries.back());
    }

    void Emit(const Args&... args) const {
        const auto entries = mEntries;
        for (const auto& entry : entries) {
            if (entry->Live()) Guarded([&] { entry->handler(args...); });
        }
    }

    bool HasSubscribers() const {
        for (const auto& entry : mEntries) {
            if (entry->Live()) return true;
        }
        return false;
    }

private:
    struct Entry : Registration {
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> mEntries;
};

extern template class Subject<>;
extern template class Subject<bool>;

/// A value whose subscribers hear it once at once and then at every change.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : mValue(std::move(value)) {}

    const T& Get() const { return mValue; }
    void Set(T value) {
        if (value == mValue) return;
        mValue = std::move(value);
        mChanged.Emit(mValue);
    }

    Subscription Subscribe(Owner owner, typename Subject<T>::Handler handler) {
        handler(mValue);
        return mChanged.Subscribe(std::move(owner), std::move(handler));
    }

private:
    T mValue;
    Subject<T> mChanged;
};

}  // namespace engine
