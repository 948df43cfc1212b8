/// A GET whose body becomes a file. A failure or an abort leaves an existing file as it was, and removes
/// what had arrived at once.
#pragma once

#include "assets/update/StagedFile.h"
#include "engine/net/HttpRequest.h"

namespace brevan {

class FileRequest {
public:
    /// `maxBytes` and `timeout` are as in `engine::HttpOptions`.
    FileRequest(const std::string& url, const std::string& targetPath, uint64_t maxBytes = 0,
                float timeout = 0.0f);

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
