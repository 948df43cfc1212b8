/*
 * Runs queued downloads side by side, driven by `Update`: it polls the workers, lets `EndWorker`
 * settle those that are done, then fills free slots from the queue. `mAllTasks` also keeps
 * finished tasks, so the reported mean covers more than what is still waiting or running.
 */
#include "assets/update/ota/DownloadFileManager.h"

#include "engine/core/Log.h"

namespace brevan {
namespace {

constexpr float kTimeoutSeconds = 20.0f;

/// Takes a copy, as a callback may replace itself.
void Call(engine::Action callback) {
    if (callback) callback();
}

}  // namespace

void DownloadFileManager::AddTask(TaskPtr task) {
    mAllTasks.push_back(task);
    mQueue.push_back(std::move(task));
}

void DownloadFileManager::InitTaskQueue(std::deque<TaskPtr> queue) {
    mQueue = std::move(queue);
    mAllTasks.insert(mAllTasks.end(), mQueue.begin(), mQueue.end());
}

void DownloadFileManager::Reset() {
    RetryWhenFailed();
    mQueue.clear();
    mAllTasks.clear();
    mWorkers.clear();
}

void DownloadFileManager::RetryWhenFailed() {
    mInterrupted = false;
    mFailCount = 0;
}

void DownloadFileManager::UpdateProgress() const {
    if (!onDownloadProgress || mAllTasks.empty()) return;
    float sum = 0.0f;
    for (const TaskPtr& task : mAllTasks) sum += task->downloadProgress;
    // With one task done and another half way this reports (1 + 0.5) / 2 = 0.75.
    onDownloadProgress(sum / static_cast<float>(mAllTasks.size()));
}

void DownloadFileManager::CheckDownloadOver() const {
    // A halt is reported only after the downloads still running have ended too.
    if (!mWorkers.empty()) return;
    if (mInterrupted) {
        Call(onDownloadFail);
    } else if (mQueue.empty()) {
        Call(onDownloadCompleted);
    }
}

void DownloadFileManager::Update() {
    // By index, since a callback may reset the manager.
    for (size_t index = 0; index < mWorkers.size();) {
        const DownLoadWorker& worker = mWorkers[index];
        if (worker.request->Poll()) {
            // `EndWorker` erases this entry, so the next worker moves to the same index and
            // `index` must not advance.
            EndWorker(index);
            continue;
        }
        worker.task->downloadProgress = std::max(worker.task->downloadProgress, worker.request->Progress());
        UpdateProgress();
        ++index;
    }
    while (!mInterrupted && !mQueue.empty() && std::ssize(mWorkers) < MaxParallelQuantity) {
        const TaskPtr task = mQueue.front();
        mQueue.pop_front();
        mWorkers.push_back(
            {task, std::make_unique<FileRequest>(task->url, task->targetPath, 0, kTimeoutSeconds)});
    }
}

void DownloadFileManager::EndWorker(size_t index) {
    // Task and error are copied out first, since the erase destroys the request and a callback may
    // drop the task.
    const TaskPtr task = mWorkers[index].task;
    const std::string error = mWorkers[index].request->Error();
    mWorkers.erase(mWorkers.begin() + static_cast<ptrdiff_t>(index));
    if (error.empty()) {
        task->downloadProgress = 1.0f;
        UpdateProgress();
        Call(task->downCompletedCallBack);
    } else {
        engine::Log::Error("download [" + task->url + "] error : " + error);
        mQueue.push_back(task);
        // The count runs across all tasks and a success does not lower it: three tasks failing
        // once each halt the queue.
        if (++mFailCount >= FAIL_COUNT) mInterrupted = true;
        Call(task->downFailCallBack);
    }
    CheckDownloadOver();
}

}  // namespace brevan
