/// A GET whose body becomes a file. A failure or an abort leaves an existing file as it was.
#pragma once

#include "assets/update/StagedFile.h"
#include "engine/net/HttpRequest.h"

namespace brevan {

/// Seconds without a byte after which a transfer counts as failed.
inline constexpr int kStallTimeout = 30;

class FileRequest {
public:
    /// `timeout` is real seconds for the whole transfer; 0 for no limit.
    FileRequest(const std::string& url, const std::string& targetPath, float timeout = 0.0f);

    /// True once it is done, well or not.
    bool Poll();
    /// Empty unless it failed.
    const std::string& Error() const { return mError; }
    float Progress() const { return mRequest.Progress(); }

private:
    StagedFile mFile;
    engine::HttpRequest mRequest;
    std::string mError;
};

}  // namespace brevan
