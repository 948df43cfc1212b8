/*
 * Streams a response body into a staged file and, on the `Poll` that sees the end, commits or
 * discards it. A failed commit is reported through `Error` just as a failed transfer is.
 */
#include "assets/update/FileRequest.h"

namespace brevan {

FileRequest::FileRequest(const std::string& url, const std::string& targetPath, uint64_t maxBytes,
                         float timeout)
    : mFile(targetPath),
      mRequest(url, {.timeout = timeout, .maxBytes = maxBytes, .onData = [this](std::string_view bytes) {
                         return mFile.Append(bytes);
                     }}) {}

bool FileRequest::Poll() {
    if (mRequest.IsDone()) return true;
    if (!mRequest.Poll()) return false;
    mError = mRequest.Error();
    if (!mError.empty()) {
        mFile.Discard();
    } else if (!mFile.Commit()) {
        mError = "the file cannot be written";
    }
    return true;
}

}  // namespace brevan
