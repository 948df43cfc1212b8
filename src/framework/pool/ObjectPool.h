/// A pool of plain objects, handed out newest first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/Namespaces.h"

namespace Corvane::Pool {

template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(int capacity, Callback actionOnGet = {}, Callback actionOnRelease = {})
        : mCapacity(capacity),
          mActionOnGet(std::move(actionOnGet)),
          mActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return mCountAll; }
    int countInactive() const { return static_cast<int>(mStack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    std::shared_ptr<T> Get() {
        if (mStack.empty()) {
            mStack.push_back(std::make_shared<T>());
            ++mCountAll;
        }
        const std::shared_ptr<T> element = std::move(mStack.back());
        mStack.pop_back();
        if (mActionOnGet) mActionOnGet(*element);
        return element;
    }

    /// A full pool drops the element.
    void Release(std::shared_ptr<T> element) {
        if (!mStack.empty() && mStack.back() == element) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;  // Keeping it twice would hand it to two users.
        }
        if (mActionOnRelease) mActionOnRelease(*element);
        if (countInactive() < mCapacity) mStack.push_back(std::move(element));
    }

private:
    std::vector<std::shared_ptr<T>> mStack;
    int mCapacity;
    Callback mActionOnGet;
    Callback mActionOnRelease;
    int mCountAll = 0;
};

}  // namespace Corvane::Pool
