#include "engine/render/Preparation.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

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

    /// Unless it has begun.
    void Remove(const TexturePtr& texture) {
        const std::lock_guard lock(mMutex);
        std::erase(mQueue, texture);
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
    size_t bytesLent = 0;
    // Those named by the steps so far and not yet on the GPU, in the order named.
    std::deque<TexturePtr> textures;
    // Those beyond `kMostBytesAhead`, which are given back when the player leaves.
    std::vector<TexturePtr> lent;
    bool away = false;
    bool givenBack = false;  // Since the last frame.
    Worker worker;           // Last, so that it stops before the textures go.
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

// The heap keeps what is freed for later (see the trim threshold set at launch); pages given back go to the
// system, once the frame after leaving has drawn what is new and taken what it could use of them. About 2 ms.
void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Prepare(const TexturePtr& texture) {
    State& state = Current();
    state.textures.push_back(texture);
    GlTexture::SwapsChannels();  // Settled here, with a GL context, for the worker.
    state.worker.Add(texture);
}

// For a step held to the bounds: counts the texture against the one that it fits within, lending it if that
// is the second, and says whether to prepare it now.
bool WithinBounds(const TexturePtr& texture) {
    State& state = Current();
    const size_t bytes = texture->Bytes();
    if (state.bytesAhead + bytes <= kMostBytesAhead) {
        state.bytesAhead += bytes;
        return true;
    }
    if (state.bytesLent + bytes > kMostBytesLent || std::ranges::count(state.lent, texture) > 0) return false;
    state.bytesLent += bytes;
    state.lent.push_back(texture);
    texture->KeepSource();
    return !state.away;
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
    if (std::exchange(state.givenBack, false)) ReturnFreePages();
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
    if (state.running->soon || WithinBounds(texture)) Prepare(texture);
}

void Leave() {
    State& state = Current();
    state.away = true;
    for (const TexturePtr& texture : state.lent) {
        state.worker.Remove(texture);
        if (texture->GiveBack()) state.givenBack = true;
        if (!texture->IsOnGpu()) std::erase(state.textures, texture);
    }
}

void Return() {
    State& state = Current();
    state.away = false;
    for (const TexturePtr& texture : state.lent) {
        if (!texture->IsOnGpu() && std::ranges::count(state.textures, texture) == 0) Prepare(texture);
    }
}

}  // namespace engine::Preparation
