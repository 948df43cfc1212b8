/*
 * Runs queued actions at fixed points of the frame. The Input phase advances the clock, runs the
 * runnables on a helper thread while the main thread waits, runs due work on the main thread, and
 * then starts the callbacks on a thread of their own. The Layout phase joins that thread.
 */
#include "platform/sdk/SdkThread.h"

#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"

namespace platform::SdkThread {
namespace {

using namespace engine;

constexpr double kTolerance = 1e-4;  // Seconds; keeps summed frame times from missing a due time.

std::thread RunAside(std::vector<Action>& queue) {
    // The queue is emptied before the thread starts, so a runnable that posts another one leaves
    // it for the next frame.
    return std::thread([batch = std::exchange(queue, {})] {
        for (const Action& action : batch) Guarded(action);
    });
}

class Clockwork {
public:
    static Clockwork& Instance() {
        static Clockwork* const instance = new Clockwork;
        return *instance;
    }

    double now = 0.0;
    std::multimap<double, Action> work;
    std::vector<Action> callbacks;
    std::vector<Action> runnables;

private:
    Clockwork() {
        Frame::On(Frame::Phase::Input).Subscribe(Owner::Process(), [this] { BeginFrame(); });
        Frame::On(Frame::Phase::Layout).Subscribe(Owner::Process(), [this] { EndFrame(); });
    }

    void BeginFrame() {
        now += Time::Delta();
        if (!runnables.empty()) RunAside(runnables).join();
        RunDueWork();
        if (!callbacks.empty()) mDelivery = RunAside(callbacks);
    }

    /// Whatever the callbacks posted to the main thread is therefore handled in the very next frame.
    void EndFrame() {
        // Needed before the next BeginFrame, since assigning to a thread that is still joinable
        // ends the process.
        if (mDelivery.joinable()) mDelivery.join();
    }

    void RunDueWork() {
        // Due work is taken out before any of it runs, so work that calls After with 0 seconds
        // waits a frame. With the tolerance, work due at 0.5 already runs at 0.49995.
        std::vector<Action> due;
        while (!work.empty() && work.begin()->first <= now + kTolerance) {
            due.push_back(std::move(work.extract(work.begin()).mapped()));
        }
        for (const Action& action : due) Guarded(action);
    }

    std::thread mDelivery;
};

}  // namespace

void After(double seconds, Action work) {
    Clockwork::Instance().work.emplace(Now() + seconds, std::move(work));
}

void Deliver(Action callback) {
    Clockwork::Instance().callbacks.push_back(std::move(callback));
}

void PostToUiThread(Action runnable) {
    Clockwork::Instance().runnables.push_back(std::move(runnable));
}

double Now() {
    return Clockwork::Instance().now;
}

}  // namespace platform::SdkThread
