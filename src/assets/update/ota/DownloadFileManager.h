/// A queue of whole-file downloads for the over-the-air scheme. A failed task goes to the back of the
/// queue; after `FAIL_COUNT` failures the manager halts until it is told to retry.
#pragma once

#include <deque>

#include "assets/update/FileRequest.h"
#include "framework/core/MonoSingleton.h"

namespace brevan {

struct DownLoadFileTask {
    std::string url;
    std::string targetPath;
    engine::Action downFailCallBack;
    engine::Action downCompletedCallBack;
    float downloadProgress = 0.0f;  ///< Never falls, even when the task starts again.
};

class DownloadFileManager final : public Corvane::MonoSingleton<DownloadFileManager> {
public:
    using TaskPtr = std::shared_ptr<DownLoadFileTask>;

    static constexpr int FAIL_COUNT = 3;

    int MaxParallelQuantity = 6;
    engine::Action onDownloadCompleted;
    std::function<void(float)> onDownloadProgress;
    engine::Action onDownloadFail;

    void AddTask(TaskPtr task);
    /// Replaces the waiting tasks.
    void InitTaskQueue(std::deque<TaskPtr> queue);
    /// Drops every task, running or not.
    void Reset();
    /// Starts no more tasks.
    void Pause() { mInterrupted = true; }
    void RetryWhenFailed();

    /// Reports the mean progress of all tasks.
    void UpdateProgress() const;
    /// Reports the failure or the completion, if no task is running.
    void CheckDownloadOver() const;

    int FailCount() const { return mFailCount; }
    bool Interrupted() const { return mInterrupted; }

private:
    struct DownLoadWorker {
        TaskPtr task;
        std::unique_ptr<FileRequest> request;
    };

    void Update() override;
    void EndWorker(size_t index);

    std::deque<TaskPtr> mQueue;
    std::vector<TaskPtr> mAllTasks;
    std::vector<DownLoadWorker> mWorkers;
    int mFailCount = 0;
    bool mInterrupted = false;
};

}  // namespace brevan
