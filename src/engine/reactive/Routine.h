/// Work that spans frames, written as a coroutine:
///
///     Routine Door::Open() { co_await WaitSeconds(0.5f); ...; co_await WaitNextFrame(); }
///
/// Take arguments by value and do not make a capturing lambda a routine: neither would outlive the
/// first wait. A routine can `co_await` another routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace engine {

/// Suspends a routine until the condition, tested once a frame from the next frame on, holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : ready(std::move(condition)) {}
    std::function<bool()> ready;
};

WaitUntil WaitNextFrame();
WaitUntil WaitSeconds(float seconds);

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> ready;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Wait : std::suspend_always {
            bool done = false;
            bool await_ready() const noexcept { return done; }
        };
        Wait await_transform(const WaitUntil& wait);
        Wait await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait if the present one is over, passing on any failure. True once finished.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}
    std::coroutine_handle<promise_type> mHandle;
};

namespace Routines {
/// Runs the routine up to its first wait now, and on from there each frame while `owner` lives.
Subscription Start(Owner owner, Routine routine);
/// Called by the frame loop.
void Update();
}  // namespace Routines

}  // namespace engine
