/// Works through a list of downloads, a few at a time, and reports the progress of the whole.
#pragma once

#include <unordered_set>

#include "assets/update/Download.h"
#include "engine/scene/Component.h"

namespace brevan {

class Downloader final : public engine::Component {
public:
    static constexpr double BYTES_2_MB = 1.0 / (1024 * 1024);

    int maxDownloads = 3;
    float sampleTime = 0.5f;  ///< Seconds between reports.

    std::function<void(int64_t position, int64_t size, float speed)> onUpdate;
    /// Every download has been installed.
    engine::Action onFinished;
    /// One has failed and the downloader has stopped; `Restart` tries again.
    std::function<void(const std::string& error)> onFailed;

    void Bind(engine::Fields& fields) override;

    void AddDownload(std::string url, std::string filename, std::string savePath, std::string hash,
                     int64_t len);
    void StartDownload();
    /// Goes on with the downloads that are not yet installed.
    void Restart();
    /// Aborts the transfers and keeps their partial files.
    void Stop();
    void Clear();

    const std::vector<std::unique_ptr<Download>>& Downloads() const { return mDownloads; }
    /// The bytes that were still to come when the list was made.
    int64_t Size() const { return mSize; }
    /// The bytes that have come since.
    int64_t GetDownloadSize() const;

    static std::string GetDisplaySize(int64_t size);
    static std::string GetDisplaySpeed(float speed);

private:
    void Update() override;
    void StartWaiting();
    void ReportProgress();
    void OnFinished(const Download& download);

    std::vector<std::unique_ptr<Download>> mDownloads;
    std::vector<Download*> mWaiting;
    std::vector<Download*> mRunning;
    std::unordered_set<int> mInstalledIds;
    bool mStarted = false;
    int64_t mSize = 0;
    int64_t mLastPosition = 0;  // At the last report.
    double mLastTime = 0.0;
};

}  // namespace brevan
