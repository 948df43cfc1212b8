#include "assets/update/FileRequest.h"

namespace brevan {

FileRequest::FileRequest(const std::string& url, const std::string& targetPath, float timeout)
    : mFile(targetPath),
      mRequest(url, {.timeout = timeout,
                     .stallTimeout = kStallTimeout,
                     .onData = [this](std::string_view bytes) { return mFile.Append(bytes); }}) {}

bool FileRequest::Poll() {
    if (mRequest.IsDone()) return true;
    if (!mRequest.Poll()) return false;
    mError = mRequest.Error();
    if (mError.empty() && !mFile.Commit()) mError = "the file cannot be written";
    return true;
}

}  // namespace brevan
