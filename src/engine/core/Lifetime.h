/// Weak handles. The scene owns objects; everyone else holds a `Ref`, and every tween, timer, routine
/// and subscription names an `Owner` and ends with it.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace engine {

using Action = std::function<void()>;

/// Anything that can be referred to weakly and can own callbacks.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Ends every handle given out so far; later handles are alive again.
    void EndLifetime() { mLifeline.reset(); }

private:
    friend class Owner;
    mutable std::shared_ptr<void> mLifeline;  // Made for the first handle.
};

/// A lifetime shorter than its holder's, such as one board or one opening of a window.
class Scope final : public Object {
public:
    /// Ends everything that named this scope as its owner, and starts afresh.
    void Reset() { EndLifetime(); }
};

template <class T>
class Ref;

/// Watches whether an object still lives. A default owner is dead.
class Owner {
public:
    Owner() = default;
    Owner(const Object& object);
    Owner(const Object* object) : Owner(object ? Owner(*object) : Owner()) {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(ref.mOwner) {}

    /// The owner of things that last as long as the process.
    static Owner Process();

    bool Alive() const { return !mLifeline.expired(); }
    bool operator==(const Owner& other) const {
        return !mLifeline.owner_before(other.mLifeline) && !other.mLifeline.owner_before(mLifeline);
    }

private:
    std::weak_ptr<void> mLifeline;
};

[[noreturn]] void ThrowDeadReference();

/// A weak pointer that turns null when its object is destroyed. It converts to and from `T*`;
/// following a null one throws, which the frame loop reports as a problem instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mOwner(object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : mObject(other.Get()), mOwner(other) {}

    T* Get() const { return mOwner.Alive() ? mObject : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!mOwner.Alive()) ThrowDeadReference();
        return mObject;
    }

private:
    friend class Owner;
    T* mObject = nullptr;
    Owner mOwner;
};

}  // namespace engine
