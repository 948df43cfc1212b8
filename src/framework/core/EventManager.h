/// The typed event bus: an event goes to the subscribers of exactly its class. Main thread only.
///
///     EventManager::Register<GameEvents::GameWin>().Subscribe(*this, [](const auto& win) { ... });
///     EventManager::Send(GameEvents::GameWin{level});
#pragma once

#include "engine/reactive/Subject.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

/// The channel of one event class.
template <class T>
struct EventDispatcher {
    static Subject<T>& EventSubject() {
        static Subject<T> subject;
        return subject;
    }

    /// The number that the class gives itself with a constant `EventID`, or 0.
    static constexpr int EventID() {
        if constexpr (requires { T::EventID; }) return T::EventID;
        return 0;
    }
};

namespace EventManager {

/// The stream of the events of class T. Earlier events are not replayed.
template <class T>
Subject<T>& Register() {
    return EventDispatcher<T>::EventSubject();
}

/// Delivers at once, in subscription order.
template <class T>
void Send(const T& event = {}) {
    EventDispatcher<T>::EventSubject().Emit(event);
}

}  // namespace EventManager
}  // namespace Corvane
