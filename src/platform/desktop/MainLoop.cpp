#include "platform/desktop/MainLoop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/render/Preparation.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/Window.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr float kLongestStep = 0.1f;  // Seconds; after a stall the game goes on where it was.
constexpr std::chrono::microseconds kLoadingRest{500};  // Lets the loading threads get on.
constexpr std::chrono::milliseconds kLoadingRedraw{30};
constexpr int kIdleMilliseconds = 250;
// A shade under a whole period, so that a display at the target rate sets the pace and we never miss it.
constexpr float kShareOfPeriod = 0.995f;

std::atomic<bool> gSignalled = false;

/// Keeps to the target rate when the display is faster or does not hold back the swap.
class Pacer {
public:
    /// Seconds since the last frame began.
    float BeginFrame() {
        const SteadyClock::time_point now = SteadyClock::now();
        const float seconds = Seconds(now - mFrameStart).count();
        mFrameStart = now;
        return std::min(seconds, kLongestStep);
    }

    void AwaitNextFrame(int framesPerSecond) {
        const Seconds period(kShareOfPeriod / static_cast<float>(std::max(framesPerSecond, 1)));
        mDue = std::max(mDue + std::chrono::duration_cast<SteadyClock::duration>(period), SteadyClock::now());
        std::this_thread::sleep_until(mDue);
    }

private:
    SteadyClock::time_point mFrameStart = SteadyClock::now();
    SteadyClock::time_point mDue = mFrameStart;
};

}  // namespace

void CatchQuitSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { gSignalled = true; });
}

void RunMainLoop(Window& window, bool (*loading)()) {
    const engine::Application& application = engine::Application::Instance();
    EventPump events(window);
    Pacer pacer;
    SteadyClock::time_point nextRedraw;
    bool hurried = true;
    while (!gSignalled && !application.QuitRequested()) {
        events.Run(events.Minimised() ? kIdleMilliseconds : 0);
        if (events.Minimised()) continue;
        engine::Frame::Step(pacer.BeginFrame());
        hurried = hurried && loading();
        if (!hurried) {
            OnPresent().Emit(window.Present());
            engine::Preparation::Continue();
            pacer.AwaitNextFrame(application.targetFrameRate);
        } else if (SteadyClock::now() >= nextRedraw) {
            OnPresent().Emit(window.Present());
            nextRedraw = SteadyClock::now() + kLoadingRedraw;
        } else {
            std::this_thread::sleep_for(kLoadingRest);
        }
    }
}

engine::Subject<bool>& OnPresent() {
    static engine::Subject<bool> presented;
    return presented;
}

}  // namespace platform
