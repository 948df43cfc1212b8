/// One GET. It never blocks and has no thread: the transfer moves on only inside `Poll`, which its
/// holder calls once a frame. Destroying it aborts the transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpOptions {
    std::vector<std::string> headers;  ///< Such as "Range: bytes=40-".
    float timeout = 0.0f;              ///< Real seconds for the whole transfer; 0 for no limit.
    int stallTimeout = 0;              ///< Real seconds that may pass without data; 0 for no limit.
    /// Takes the body as it arrives, in place of `Body`; false aborts the transfer. `Status` is known by
    /// then, and the body of an error status never comes. It must not destroy the request.
    std::function<bool(std::string_view bytes)> onData;
};

class HttpRequest {
public:
    /// Takes http, https, ftp and file addresses; a redirect may lead only to the first two.
    explicit HttpRequest(const std::string& url, HttpOptions options = {});
    ~HttpRequest();

    /// True once the request is done, well or not.
    bool Poll();

    bool IsDone() const { return mDone; }
    /// Empty unless it failed: no connection, a status of 400 or more, a body cut short, a timeout.
    const std::string& Error() const { return mError; }
    /// 0 until the server has answered.
    int Status() const;
    const std::string& Body() const { return mBody; }
    uint64_t DownloadedBytes() const { return mDownloadedBytes; }
    /// From 0 to 1; stays 0 until the end when the server names no length.
    float Progress() const;

private:
    struct Transfer;

    static size_t Receive(char* bytes, size_t, size_t count, void* request);

    HttpOptions mOptions;
    std::unique_ptr<Transfer> mTransfer;
    std::string mBody;
    std::string mError;
    uint64_t mDownloadedBytes = 0;
    bool mDone = false;
};

}  // namespace engine
