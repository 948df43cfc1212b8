#include "engine/render/Preparation.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Problems.h"
#include "engine/render/GlTexture.h"

namespace engine::Preparation {
namespace {

/// Prepares textures one at a time, in the order given, on a thread of its own.
class Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(mMutex);
            mQueue.clear();
            mStopping = true;
        }
        mWake.notify_one();
        if (mThread.joinable()) mThread.join();
    }

    void Add(TexturePtr texture) {
        {
            const std::lock_guard lock(mMutex);
            mQueue.push_back(std::move(texture));
            if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
        }
        mWake.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mMutex);
        while (true) {
            mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
            if (mStopping) return;
            const TexturePtr texture = std::move(mQueue.front());
            mQueue.pop_front();
            lock.unlock();
            texture->Prepare();
            lock.lock();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<TexturePtr> mQueue;
    bool mStopping = false;
    std::thread mThread;
};

struct Step {
    Action action;
    bool soon = false;
};

struct State {
    std::deque<Step> steps;
    std::optional<Step> running;
    size_t bytesAhead = 0;
    // Those named by the steps so far and not yet on the GPU, in the order named.
    std::deque<TexturePtr> textures;
    Worker worker;  // Last, so that it stops before the textures go.
};

State& Current() {
    static State state;
    return state;
}

void WriteSome() {
    std::deque<TexturePtr>& textures = Current().textures;
    size_t written = 0;
    for (auto at = textures.begin(); at != textures.end() && written < kBytesPerFrame;) {
        written += (*at)->WritePrepared(kBytesPerFrame - written);
        at = (*at)->IsOnGpu() ? textures.erase(at) : std::next(at);
    }
}

}  // namespace

void Ahead(std::vector<Action> steps) {
    std::deque<Step>& queue = Current().steps;
    std::erase_if(queue, [](const Step& step) { return !step.soon; });
    for (Action& step : steps) queue.push_back({std::move(step)});
}

void Soon(Action step) {
    std::deque<Step>& queue = Current().steps;
    queue.insert(std::ranges::find_if(queue, [](const Step& queued) { return !queued.soon; }),
                 {std::move(step), true});
}

void Continue() {
    State& state = Current();
    WriteSome();
    if (state.steps.empty()) return;
    state.running = std::move(state.steps.front());
    state.steps.pop_front();
    try {
        state.running->action();
    } catch (const std::exception& failure) {
        Problems::Report(std::string("Preparing ahead: ") + failure.what());
    }
    state.running.reset();
}

bool Finished() {
    return Current().steps.empty() && Current().textures.empty();
}

void Noticed(const SpritePtr& sprite) {
    State& state = Current();
    const TexturePtr texture = sprite ? sprite->texture : nullptr;
    if (!state.running || !texture || texture->HasReductions() || texture->IsOnGpu() ||
        std::ranges::count(state.textures, texture) > 0) {
        return;
    }
    if (!state.running->soon) {
        if (state.bytesAhead + texture->Bytes() > kMostBytesAhead) return;
        state.bytesAhead += texture->Bytes();
    }
    state.textures.push_back(texture);
    GlTexture::SwapsChannels();  // Settled here, with a GL context, for the worker.
    state.worker.Add(texture);
}

}  // namespace engine::Preparation
