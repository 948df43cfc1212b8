/// One file fetched into a partial file, from which an interrupted transfer resumes. It replaces its
/// target only once its length and checksum are right.
#pragma once

#include <fstream>
#include <optional>

#include "engine/net/HttpRequest.h"

namespace brevan {

class Download {
public:
    Download(std::string url, std::string name, std::string savePath, std::string hash, int64_t len);

    int id = 0;
    const std::string url;
    const std::string name;
    const std::string savePath;
    const std::string hash;
    const int64_t len;
    int64_t position = 0;      ///< Bytes in the partial file.
    std::string dowloadError;  ///< Of the last attempt; empty when all is well.
    bool finished = false;     ///< The last attempt has ended, well or not.
    /// Runs once, when the target has been replaced.
    std::function<void(Download&)> completed;

    void Start();
    /// Moves the transfer on; call it once a frame until `finished`.
    void Update();
    void Retry();
    /// Ends the attempt. Unless it is only a `stop`, the partial file is checked and installed.
    void Complete(bool stop = false);
    /// Aborts the transfer and keeps the partial file.
    void Dispose();
    /// The same download, not yet started.
    std::unique_ptr<Download> Clone() const;

    /// Named after the checksum, so that a part of another version is never resumed.
    std::string TempPath() const;
    /// The bytes of an earlier attempt that the next one can go on from.
    int64_t ResumableLength() const;
    float GetProgress() const;
    std::string ToString() const;

private:
    bool OpenPartialFile();
    bool ReceiveData(std::string_view bytes);
    void Check();
    std::string FaultOfPartialFile() const;

    std::optional<engine::HttpRequest> mRequest;
    std::ofstream mStream;
    bool mBodyBegun = false;
    int64_t mOffset = 0;  // Where the attempt's range begins.
};

}  // namespace brevan
