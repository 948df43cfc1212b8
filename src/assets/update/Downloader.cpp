/*
 * Runs a list of downloads, at most `maxDownloads` at a time, and reports progress, failure or
 * success through callbacks. `mDownloads` owns them, while `mWaiting` and `mRunning` only point
 * into it; `StartWaiting` moves a download from the one to the other, and `Update` drives those
 * running. An error stops the whole batch. `mInstalledIds` marks the files already done, which
 * `Restart` skips and `StartDownload` forgets.
 */
#include "assets/update/Downloader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace brevan {
namespace {

using namespace engine;

constexpr int64_t kKibibyte = 1024;
constexpr int64_t kMebibyte = kKibibyte * kKibibyte;

/// Files of equal content in one folder have the same partial file.
template <class List>
bool SharesPartialFile(const Download& download, const List& others) {
    return std::any_of(others.begin(), others.end(), [&](const auto& other) {
        return other->hash == download.hash && other->TempPath() == download.TempPath();
    });
}

}  // namespace

void Downloader::Bind(Fields& fields) {
    fields(FIELD(maxDownloads));
    fields(FIELD(sampleTime));
}

void Downloader::AddDownload(std::string url, std::string filename, std::string savePath, std::string hash,
                             int64_t len) {
    auto download = std::make_unique<Download>(std::move(url), std::move(filename), std::move(savePath),
                                               std::move(hash), len);
    // The id is the index in `mDownloads`, by which `Stop` finds the entry to replace.
    download->id = static_cast<int>(mDownloads.size());
    // Of several files with one partial file, only the first counts its bytes, since installing
    // that one uses it up.
    if (!SharesPartialFile(*download, mDownloads)) download->position = download->ResumableLength();
    // Only what is still to fetch counts: 1000 bytes with 400 on the device add 600.
    mSize += len - download->position;
    mDownloads.push_back(std::move(download));
}

void Downloader::StartDownload() {
    mInstalledIds.clear();
    Restart();
}

void Downloader::Restart() {
    // Comes first because it replaces running downloads, and the pointers gathered below must be
    // to the new objects.
    Stop();
    for (const auto& download : mDownloads) {
        if (mInstalledIds.contains(download->id)) continue;
        download->completed = [this](const Download& installed) { OnFinished(installed); };
        mWaiting.push_back(download.get());
    }
    mLastTime = Time::Elapsed();
    mLastPosition = GetDownloadSize();
    mStarted = true;
}

void Downloader::Stop() {
    // Replacing the entry destroys the old download and with it the transfer, but leaves the
    // partial file. The pointers in `mRunning` are dead from then on, so it is cleared at once.
    for (const Download* download : mRunning) mDownloads[download->id] = download->Clone();
    mRunning.clear();
    mWaiting.clear();
    mStarted = false;
}

void Downloader::Clear() {
    Stop();
    mDownloads.clear();
    mInstalledIds.clear();
    mSize = 0;
}

int64_t Downloader::GetDownloadSize() const {
    int64_t missing = 0;
    // With `mSize` at 600 and 250 bytes missing, 350 have been fetched.
    for (const auto& download : mDownloads) missing += download->len - download->position;
    // More can be missing than at first, when a server would not resume.
    return std::max<int64_t>(mSize - missing, 0);
}

std::string Downloader::GetDisplaySize(int64_t size) {
    if (size >= kMebibyte) return fmt::format("{:.2f}MB", static_cast<double>(size) * BYTES_2_MB);
    // Whole KiB, so always ".00", as the update screen has always shown them.
    const int64_t wholeKibibytes = size / kKibibyte;
    if (size >= kKibibyte) return fmt::format("{:.2f}KB", static_cast<double>(wholeKibibytes));
    return fmt::format("{:.2f}B", static_cast<double>(size));
}

std::string Downloader::GetDisplaySpeed(float speed) {
    if (speed >= kMebibyte) return fmt::format("{:.2f}MB/s", speed * BYTES_2_MB);
    // A speed keeps its fraction: 1536 gives "1.50KB/s", where `GetDisplaySize` gives "1.00KB".
    if (speed >= kKibibyte) return fmt::format("{:.2f}KB/s", speed / kKibibyte);
    return fmt::format("{:.2f}B/s", speed);
}

void Downloader::Update() {
    if (!mStarted) return;
    StartWaiting();
    std::string error;
    for (Download* download : mRunning) {
        download->Update();
        if (download->dowloadError.empty()) continue;
        error = download->dowloadError;
        Log::Error(download->ToString() + ": " + error);
    }
    // Done before `Stop`, which would otherwise clone the finished downloads too.
    std::erase_if(mRunning, [](const Download* download) { return download->finished; });

    // An empty list does not return here, and so finishes on its first update.
    if (error.empty() && mInstalledIds.size() < mDownloads.size()) return ReportProgress();
    // Stopped before the callbacks run, so that one of them can call `Restart` without being
    // undone here.
    Stop();
    if (!error.empty()) {
        if (onFailed) onFailed(error);
    } else if (onFinished) {
        onFinished();
    }
}

void Downloader::StartWaiting() {
    for (auto next = mWaiting.begin(); next != mWaiting.end() && std::ssize(mRunning) < maxDownloads;) {
        // Two downloads must not write one partial file at once. The second keeps its place while
        // later ones may pass it.
        if (SharesPartialFile(**next, mRunning)) {
            ++next;
            continue;
        }
        mRunning.push_back(*next);
        next = mWaiting.erase(next);
        // `Start` can finish or fail at once; the download is already in `mRunning`, where
        // `Update` picks up either outcome.
        mRunning.back()->Start();
    }
}

void Downloader::ReportProgress() {
    const double interval = Time::Elapsed() - mLastTime;
    if (interval < sampleTime) return;
    const int64_t position = GetDownloadSize();
    // Clamped because `position` falls when a part is discarded. The gain is divided by the time
    // that really passed: 300 bytes in 0.5 seconds give 600 a second.
    const int64_t gained = std::max<int64_t>(position - std::exchange(mLastPosition, position), 0);
    mLastTime = Time::Elapsed();
    if (onUpdate) onUpdate(position, mSize, static_cast<float>(static_cast<double>(gained) / interval));
}

void Downloader::OnFinished(const Download& download) {
    // Called from inside a download's `Start` or `Update`, while the lists may be being walked, so
    // it only notes the id.
    mInstalledIds.insert(download.id);
    Log::Info(fmt::format("OnFinished:{}, {}", mInstalledIds.size(), mDownloads.size()));
}

}  // namespace brevan
