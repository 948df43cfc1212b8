/// The base of the listeners handed to an Android SDK. The SDK calls them on a thread of its own; each
/// call is carried to the main thread, in order, and invokes a slot there. An unset slot does nothing.
#pragma once

#include <utility>

#include "engine/reactive/MainThread.h"
#include "framework/core/Namespaces.h"
#include "platform/android/AndroidObject.h"

namespace Corvane {

using platform::AndroidArgs;
using platform::AndroidHandle;

template <class... Args>
using Slot = std::function<void(const Args&...)>;

/// The slot of one ad unit: it gets the unit's id, the SDK's first argument, and any further one.
template <class... More>
using UnitSlot = Slot<std::string, AndroidHandle, More...>;

class MainThreadProxy : public platform::AndroidObject, public std::enable_shared_from_this<MainThreadProxy> {
protected:
    /// Every slot gets the `leading` arguments ahead of the SDK's.
    explicit MainThreadProxy(std::string interfaceName, AndroidArgs leading = {})
        : AndroidObject(std::move(interfaceName)), mLeading(std::move(leading)) {}

    /// `slot` must be a part of this listener.
    template <class... Args>
    void Forward(std::string method, const Slot<Args...>& slot) {
        DefineVoid(std::move(method), [this, &slot](const AndroidArgs& received) {
            AndroidArgs args = mLeading;
            args.insert(args.end(), received.begin(), received.end());
            MainThread::Post([keepAlive = shared_from_this(), &slot, args = std::move(args)] {
                if (slot) Invoke(slot, args, std::index_sequence_for<Args...>());
            });
        });
    }

    /// Answers a method with no effect.
    void Ignore(std::string method) {
        DefineVoid(std::move(method), [](const AndroidArgs&) {});
    }

private:
    template <class... Args, size_t... Index>
    static void Invoke(const Slot<Args...>& slot, const AndroidArgs& args, std::index_sequence<Index...>) {
        slot(platform::Argument<Args>(args, Index)...);
    }

    AndroidArgs mLeading;
};

}  // namespace Corvane
