/// One GET. It never blocks and has no thread: the transfer moves on only inside `Poll`, which its
/// holder calls once a frame. Destroying it aborts the transfer.
///
/// Every request keeps to the ceilings under `downloads:` in the settings: a body no longer than
/// `maxBytes`, no slower than `lowSpeedBytes` a second for `lowSpeedSeconds` on end, and no longer in all
/// than `maxSeconds`. It follows at most `maxRedirects` redirects, each to http or https but never from
/// https to http, and each to the request's own host or one of `redirectHosts`.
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
    /// Real seconds for the whole transfer; 0 for the setting `downloads.maxSeconds`, which a longer
    /// time cannot pass either.
    float timeout = 0.0f;
    /// The most bytes the body may have; a longer body, or a longer announced length, fails the request.
    /// 0 for the setting `downloads.maxFileBytes`.
    uint64_t maxBytes = 0;
    /// Takes the body as it arrives, in place of `Body`; false aborts the transfer. `Status` is known by
    /// then, and the body of an error status or of a redirect never comes. It must not destroy the request.
    std::function<bool(std::string_view bytes)> onData;
};

/// The setting `downloads.maxTextBytes`: the ceiling of a version list or a text.
uint64_t TextCeiling();

/// Why a redirect from the address `from` to `to` may not be followed; empty when it may. `hosts` are
/// those it may lead to.
std::string RedirectFault(const std::string& from, const std::string& to,
                          const std::vector<std::string>& hosts);

class HttpRequest {
public:
    /// Takes http, https, ftp and file addresses.
    explicit HttpRequest(const std::string& url, HttpOptions options = {});
    ~HttpRequest();

    /// True once the request is done, well or not.
    bool Poll();

    bool IsDone() const { return mDone; }
    /// Empty unless it failed: no connection, a status of 400 or more, a body cut short, a timeout, a
    /// transfer too slow, a body too long or a redirect refused.
    const std::string& Error() const { return mError; }
    /// True when the failure lay in the answer itself, a body too long or a redirect refused, which
    /// asking again would not mend.
    bool Refused() const { return mRefused; }
    /// True when the body, or the length announced for it, passed `maxBytes`.
    bool TooLong() const { return mTooLong; }
    /// 0 until the server has answered.
    int Status() const;
    /// The length the server announced for the body; -1 until then, or when it names none.
    int64_t Length() const;
    const std::string& Body() const { return mBody; }
    /// Those that arrived, including any that passed `maxBytes` and were not kept.
    uint64_t DownloadedBytes() const { return mDownloadedBytes; }
    /// From 0 to 1; stays 0 until the end when the server names no length.
    float Progress() const;

private:
    struct Transfer;

    static size_t Receive(char* bytes, size_t, size_t count, void* request);
    /// The address that a redirect answer leads to; empty for any other answer.
    std::string RedirectTarget() const;
    /// Starts the transfer anew at `url`, or fails the request when the redirect is not allowed.
    void Follow(const std::string& url);
    void Refuse(std::string reason);

    HttpOptions mOptions;
    std::unique_ptr<Transfer> mTransfer;
    std::string mBody;
    std::string mError;
    uint64_t mDownloadedBytes = 0;
    bool mDone = false;
    bool mRefused = false;
    bool mTooLong = false;
};

}  // namespace engine
