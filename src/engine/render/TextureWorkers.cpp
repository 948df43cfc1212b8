#include "engine/render/TextureWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine::TextureWorkers {

namespace {

// So many strips per helper may wait to be taken.
constexpr size_t kStripsWaitingPerHelper = 4;

/// The kept threads. Each use hands one job to so many of them while the caller goes on with its own part,
/// and ends when all have finished.
class Helpers {
public:
    ~Helpers() {
        {
            const std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mWake.notify_all();
        for (std::thread& thread : mThreads) thread.join();
    }

    /// Lends `count` helpers, at most `kMostHelpers`, to `job` for the life of a `Use`, which waits for them.
    class Use {
    public:
        Use(int count, std::function<void()> job) : mTurn(Instance().mTaken) {
            Instance().Start(std::min(count, kMostHelpers), std::move(job));
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use() { Instance().Finish(); }

    private:
        std::unique_lock<std::mutex> mTurn;  // One use at a time.
    };

private:
    static Helpers& Instance() {
        static Helpers helpers;
        return helpers;
    }

    void Start(int count, std::function<void()> job) {
        {
            const std::lock_guard lock(mMutex);
            // A thread joins after the round that it has seen, so that it takes this one.
            while (std::ssize(mThreads) < count) mThreads.emplace_back([this, seen = mRound] { Run(seen); });
            mJob = std::move(job);
            mUnclaimed = count;
            mRunning = count;
            ++mRound;
        }
        mWake.notify_all();
    }

    void Finish() {
        std::unique_lock lock(mMutex);
        mDone.wait(lock, [this] { return mRunning == 0; });
        mJob = nullptr;
    }

    void Run(uint64_t seen) {
        std::unique_lock lock(mMutex);
        while (true) {
            mWake.wait(lock, [&] { return mStopping || (mRound != seen && mUnclaimed > 0); });
            if (mStopping) return;
            seen = mRound;
            --mUnclaimed;
            lock.unlock();
            mJob();
            lock.lock();
            if (--mRunning == 0) mDone.notify_all();
        }
    }

    std::mutex mTaken;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mDone;
    std::vector<std::thread> mThreads;
    std::function<void()> mJob;
    uint64_t mRound = 0;
    int mUnclaimed = 0;
    int mRunning = 0;
    bool mStopping = false;
};

/// The strips decoded and not yet taken, shared between the thread that decodes and the helpers.
class StripQueue {
public:
    explicit StripQueue(int helpers) : mMostWaiting(kStripsWaitingPerHelper * helpers) {}

    /// Waits until there is room.
    void Put(Strip strip) {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mWaiting.size() < mMostWaiting; });
        mWaiting.push_back(std::move(strip));
        lock.unlock();
        mChanged.notify_all();
    }

    /// No more strips will come.
    void Close() {
        {
            const std::lock_guard lock(mMutex);
            mClosed = true;
        }
        mChanged.notify_all();
    }

    /// Takes strips until the queue is closed and empty.
    void TakeAll(const std::function<void(Strip)>& take) {
        std::unique_lock lock(mMutex);
        while (true) {
            mChanged.wait(lock, [&] { return mClosed || !mWaiting.empty(); });
            if (mWaiting.empty()) return;
            Strip strip = std::move(mWaiting.front());
            mWaiting.pop_front();
            lock.unlock();
            mChanged.notify_all();
            take(std::move(strip));
            lock.lock();
        }
    }

private:
    const size_t mMostWaiting;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Strip> mWaiting;
    bool mClosed = false;
};

}  // namespace

void Together(int helpers, const std::function<void()>& job) {
    const Helpers::Use use(helpers, job);
    job();
}

void HandOut(int helpers, const std::function<std::optional<Strip>()>& next,
             const std::function<void(Strip)>& take) {
    if (helpers <= 0) {
        while (std::optional<Strip> strip = next()) take(std::move(*strip));
        return;
    }
    StripQueue queue(std::min(helpers, kMostHelpers));
    const Helpers::Use use(helpers, [&] { queue.TakeAll(take); });
    // Closed before the use ends, even when `next` throws, so that the helpers stop and the use can end.
    struct Closing {
        StripQueue& queue;
        ~Closing() { queue.Close(); }
    } const closing{queue};
    while (std::optional<Strip> strip = next()) queue.Put(std::move(*strip));
}

}  // namespace engine::TextureWorkers
