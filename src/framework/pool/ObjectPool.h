/// A pool of plain objects, handed out newest first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/Namespaces.h"

namespace Corvane::Pool {

// Lends out shared objects from a stack and makes one only when the stack is empty. The optional
// callbacks run as an element leaves the pool and as it comes back. The capacity limits the idle
// elements, not how many can be lent at once.
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(int capacity, Callback actionOnGet = {}, Callback actionOnRelease = {})
        : mCapacity(capacity),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return mCountAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    std::shared_ptr<T> Get() {
        if (m_Stack.empty()) {
            // A new element goes through the stack too, so both cases share the code below.
            m_Stack.push_back(std::make_shared<T>());
            ++mCountAll;
        }
        std::shared_ptr<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    /// A full pool drops the element.
    void Release(std::shared_ptr<T> element) {
        // Compares with the newest idle element only, so callers must not release one that already
        // lies deeper.
        if (!m_Stack.empty() && m_Stack.back() == element) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;  // Keeping it twice would hand it to two users.
        }
        // Runs before the capacity check, so an element that is then dropped has been through the
        // callback as well.
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        if (countInactive() < mCapacity) m_Stack.push_back(std::move(element));
    }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    int mCapacity;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int mCountAll = 0;
};

}  // namespace Corvane::Pool
