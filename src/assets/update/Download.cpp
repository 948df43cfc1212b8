/*
 * Fetches a file into a partial file and renames that over the target once it has been checked.
 * `Start` opens the partial file and requests the bytes from its end on, `Update` polls the
 * request, whose data goes to `ReceiveData`, and `Complete` closes everything and runs `Check`.
 * `position` follows the bytes written, and `dowloadError` carries a fault from any step to the
 * end of the attempt.
 */
#include "assets/update/Download.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "assets/update/Utility.h"
#include "assets/update/Versions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace brevan {
namespace {

constexpr int kPartialContent = 206;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kCannotWrite = "the file cannot be written";

std::string WrongLength(int64_t length) {
    return fmt::format("下载文件长度异常:{}", length);
}

}  // namespace

Download::Download(std::string url, std::string name, std::string savePath, std::string hash, int64_t len)
    : url(std::move(url)),
      name(std::move(name)),
      savePath(std::move(savePath)),
      hash(std::move(hash)),
      len(len) {}

void Download::Start() {
    if (mRequest) return;
    dowloadError.clear();
    finished = false;
    mBodyBegun = false;
    // Set before `OpenPartialFile`, which appends when `position` is above 0 and truncates
    // otherwise.
    position = ResumableLength();
    mOffset = position;
    if (!OpenPartialFile()) {
        dowloadError = kCannotWrite;
        return Dispose();
    }
    // Nothing is left to fetch. An empty file also ends here, its partial file having just been
    // created.
    if (position == len) return Complete();

    mRequest.emplace(url, engine::HttpOptions{
                              .headers = {fmt::format("Range: bytes={}-", position)},
                              // A server that ignores the range sends all of it.
                              .maxBytes = static_cast<uint64_t>(len),
                              .onData = [this](std::string_view bytes) { return ReceiveData(bytes); },
                          });
    engine::Log::Info("Start Download：" + url);
}

void Download::Update() {
    if (!mRequest || !mRequest->Poll()) return;
    // A broken or too slow connection says nothing against the bytes so far; any other fault discards them.
    const bool interrupted = dowloadError.empty() && !mRequest->Error().empty() && !mRequest->Refused() &&
                             mRequest->Status() < kFirstErrorStatus;
    if (dowloadError.empty() && mRequest->TooLong()) {
        // Refused before the bytes past the file's length were kept: the length the file would have had.
        const int64_t body =
            mRequest->Length() >= 0 ? mRequest->Length() : static_cast<int64_t>(mRequest->DownloadedBytes());
        // The length of a partial reply counts from the range's start: with `mOffset` at 600 and a
        // body of 500, the file would have had 1100 bytes. `position` would not do, as it has
        // grown since.
        dowloadError = WrongLength((mRequest->Status() == kPartialContent ? mOffset : 0) + body);
    }
    if (dowloadError.empty()) dowloadError = mRequest->Error();
    if (dowloadError.empty() && !mBodyBegun) dowloadError = "unknown error: downloadedBytes < len";
    // When interrupted, `dowloadError` is set but `Check` is skipped, so the caller sees a failure
    // while the partial file survives.
    Complete(interrupted);
}

void Download::Retry() {
    Dispose();
    Start();
}

void Download::Complete(bool stop) {
    // Closes the stream before `Check` measures, renames or removes the file.
    Dispose();
    if (!stop) Check();
}

void Download::Dispose() {
    mRequest.reset();
    mStream.close();
    finished = true;
}

std::unique_ptr<Download> Download::Clone() const {
    auto clone = std::make_unique<Download>(url, name, savePath, hash, len);
    clone->id = id;
    // Carried over for the sums of `Downloader`; `Start` measures the file afresh.
    clone->position = position;
    clone->completed = completed;
    return clone;
}

std::string Download::TempPath() const {
    return Utility::FolderOf(savePath) + hash;
}

int64_t Download::ResumableLength() const {
    const int64_t length = Utility::FileLength(TempPath());
    // With a `len` of 1000, a part of 400 bytes resumes at 400, while one of 1200 cannot be a
    // beginning of this file and counts as 0.
    return length > 0 && length <= len ? length : 0;
}

float Download::GetProgress() const {
    // An empty file counts as complete, which also avoids dividing by 0.
    return len > 0 ? static_cast<float>(position) / static_cast<float>(len) : 1.0f;
}

std::string Download::ToString() const {
    return fmt::format("{}, size:{}, hash:{}", url, len, hash);
}

bool Download::OpenPartialFile() {
    // The hash becomes a file name in `TempPath`, so one with a slash, say, must be refused before
    // the path is used.
    if (!Utility::IsHexadecimal(hash)) return false;
    Utility::CreateFolder(Utility::FolderOf(savePath));
    mStream = std::ofstream(TempPath(), std::ios::binary | (position > 0 ? std::ios::app : std::ios::trunc));
    return mStream.good();
}

bool Download::ReceiveData(std::string_view bytes) {
    // A server that ignores the range sends the file from its start.
    if (!std::exchange(mBodyBegun, true) && mRequest->Status() != kPartialContent) {
        // With `position` at 0, reopening truncates the file; otherwise the whole body would land
        // behind the old part.
        position = 0;
        OpenPartialFile();
    }
    const int64_t end = position + std::ssize(bytes);
    if (end > len) {
        dowloadError = WrongLength(end);
    } else if (!mStream.write(bytes.data(), std::ssize(bytes)).flush()) {
        dowloadError = kCannotWrite;
    } else {
        // Moved only after the write and flush succeeded, so it does not run ahead of the file.
        position = end;
    }
    return dowloadError.empty();
}

void Download::Check() {
    const std::string tempPath = TempPath();
    // Returns before the removal below, as a path built from a malformed hash could name some
    // other file.
    if (!Utility::IsHexadecimal(hash) || !engine::Files::Exists(tempPath)) {
        dowloadError = "文件不存在";
        return;
    }
    if (dowloadError.empty()) dowloadError = FaultOfPartialFile();
    if (dowloadError.empty() && std::rename(tempPath.c_str(), savePath.c_str()) != 0)
        dowloadError = kCannotWrite;
    if (!dowloadError.empty()) {
        Utility::RemoveFile(tempPath);
        // The bytes are gone, so the progress falls back with them.
        position = 0;
        return;
    }
    engine::Log::Info("Complete Download：" + url);
    // Emptied before the call, so that it cannot run a second time.
    if (completed) std::exchange(completed, nullptr)(*this);
}

std::string Download::FaultOfPartialFile() const {
    if (const int64_t length = Utility::FileLength(TempPath()); length != len) return WrongLength(length);
    return Versions::Matches(TempPath(), len, hash) ? "" : "下载文件哈希异常:" + hash;
}

}  // namespace brevan
