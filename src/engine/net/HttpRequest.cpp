/*
 * Runs a GET on one libcurl easy handle inside a multi handle of its own. The constructor sets the
 * options and the ceilings; each `Poll` then lets libcurl work, during which it hands the body to
 * `Receive`. When a transfer ends, `Poll` decides between a redirect, which `Follow` checks and
 * restarts on the same handles, and the end of the request. `Receive` cannot finish the request
 * itself: it aborts the transfer, and `Poll` reads the cause from the status and `mTooLong`.
 */
#include "engine/net/HttpRequest.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Problems.h"
#include "engine/core/Settings.h"
#include "engine/net/Curl.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Large, because the socket is read only once a frame.
constexpr long kBufferSize = 512 * 1024;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kRedirectClass = 3;
constexpr int kStatusClass = 100;

/// A positive whole number under `downloads:` in the settings.
int64_t Limit(std::string_view name) {
    const Value& value = Settings::Get(fmt::format("downloads.{}", name));
    if (value.AsInt64() <= 0) value.Fail(fmt::format("the setting \"downloads.{}\" must be above 0", name));
    return value.AsInt64();
}

struct Address {
    std::string scheme;
    std::string host;  // Empty for a file.
};

/// None also where libcurl cannot be loaded, as nothing can then be fetched from the address.
std::optional<Address> Parse(const std::string& url) {
    const CurlFunctions* curl = Curl();
    if (!curl) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(curl->urlCleanup)> handle(curl->url(), curl->urlCleanup);
    if (!handle || curl->urlSet(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        if (curl->urlGet(handle.get(), which, &text, 0) != CURLUE_OK) return std::string();
        // libcurl allocated the text, so it is copied and given back through libcurl's own `free`.
        std::string copy = text;
        curl->free(text);
        return copy;
    };
    return Address{part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

}  // namespace

uint64_t TextCeiling() {
    return static_cast<uint64_t>(Limit("maxTextBytes"));
}

std::string RedirectFault(const std::string& from, const std::string& to,
                          const std::vector<std::string>& hosts) {
    const std::optional<Address> target = Parse(to);
    if (!target) return "a redirect to an address that cannot be read: " + to;
    if (target->scheme != "http" && target->scheme != "https")
        return "a redirect may lead only to http or https: " + to;
    // `Follow` passes the hop just left as `from`, not the first address, so a chain of http,
    // https, http is refused at its last step.
    if (const std::optional<Address> origin = Parse(from);
        origin && origin->scheme == "https" && target->scheme != "https")
        return "a redirect from https may lead only to https: " + to;
    const auto sameHost = [&](const std::string& host) {
        // The whole name must match, case aside, so a listed host does not stand for its
        // subdomains.
        return strcasecmp(host.c_str(), target->host.c_str()) == 0;
    };
    // A request that began at a file puts an empty name in `hosts`, so an empty target is refused
    // before the list is searched.
    if (target->host.empty() || std::none_of(hosts.begin(), hosts.end(), sameHost))
        return "a redirect may not lead to the host " + target->host;
    return "";
}

struct HttpRequest::Transfer {
    explicit Transfer(const CurlFunctions& functions)
        : curl(functions), easy(curl.easyInit()), multi(curl.multiInit()) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const CurlFunctions& curl;
    CURL* easy;
    CURLM* multi;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = "";

    std::string url;                 // Of the current hop.
    std::vector<std::string> hosts;  // That a redirect may lead to.
    int redirects = 0;
    int maxRedirects = 0;
    uint64_t maxBytes = 0;
    Clock::time_point deadline;

    ~Transfer() {
        // The easy handle leaves the multi handle before either is released, and the header list
        // goes last, as libcurl keeps a pointer to it rather than a copy.
        curl.multiRemoveHandle(multi, easy);
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
        curl.slistFreeAll(headers);
    }
};

HttpRequest::HttpRequest(const std::string& url, HttpOptions options) : mOptions(std::move(options)) {
    const CurlFunctions* curl = Curl();
    // Without libcurl the request is done from the start, with an error and no `mTransfer`;
    // `Poll`, `Status` and `Length` allow for that.
    if (!curl) {
        mError = "no transfer can be made, as libcurl cannot be loaded";
        mDone = true;
        return;
    }
    mTransfer = std::make_unique<Transfer>(*curl);
    Transfer& transfer = *mTransfer;
    for (const std::string& header : mOptions.headers) {
        transfer.headers = curl->slistAppend(transfer.headers, header.c_str());
    }
    transfer.url = url;
    // The list stays fixed for the whole chain: a later hop may return to the first host, but the
    // hops between add none.
    if (const std::optional<Address> address = Parse(url)) transfer.hosts.push_back(address->host);
    for (const Value& host : Settings::Get("downloads.redirectHosts").AsList()) {
        transfer.hosts.push_back(host.AsString());
    }
    transfer.maxRedirects = static_cast<int>(Limit("maxRedirects"));
    transfer.maxBytes =
        mOptions.maxBytes > 0 ? mOptions.maxBytes : static_cast<uint64_t>(Limit("maxFileBytes"));
    double seconds = static_cast<double>(Limit("maxSeconds"));
    // The shorter time wins: with a setting of 60, a `timeout` of 2.5 gives 2500 ms and one of 90
    // gives 60000 ms.
    if (mOptions.timeout > 0.0f) seconds = std::min(seconds, static_cast<double>(mOptions.timeout));
    const auto timeout = std::chrono::milliseconds(static_cast<int64_t>(seconds * kMillisecondsPerSecond));
    transfer.deadline = Clock::now() + timeout;
    const long lowSpeedSeconds = static_cast<long>(Limit("lowSpeedSeconds"));

    CURL* easy = transfer.easy;
    // The values pass through a variadic call, so numbers must be exactly `long`, hence the casts
    // and the `L` suffixes.
    const auto setOption = curl->easySetopt;
    setOption(easy, CURLOPT_URL, url.c_str());
    setOption(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp,file");
    // Redirects are followed here, where their target can be checked before anything is sent to it.
    setOption(easy, CURLOPT_FOLLOWLOCATION, 0L);
    setOption(easy, CURLOPT_HTTPHEADER, transfer.headers);
    setOption(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    setOption(easy, CURLOPT_CONNECTTIMEOUT, lowSpeedSeconds);
    setOption(easy, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    setOption(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(Limit("lowSpeedBytes")));
    setOption(easy, CURLOPT_FAILONERROR, 1L);
    setOption(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    setOption(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    setOption(easy, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this address, which stays valid because the class can be neither copied nor
    // moved.
    setOption(easy, CURLOPT_WRITEDATA, this);
    curl->multiAddHandle(transfer.multi, easy);
}

// Defined here because `unique_ptr` needs the complete `Transfer` to delete it.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (mDone) return true;
    int count = 0;
    const CurlFunctions& curl = mTransfer->curl;
    if (const CURLMcode code = curl.multiPerform(mTransfer->multi, &count); code != CURLM_OK) {
        mError = curl.multiStrerror(code);
        mDone = true;
    } else if (const CURLMsg* end = curl.multiInfoRead(mTransfer->multi, &count)) {
        const CURLcode result = end->data.result;
        // The order of these tests matters. `Receive` ends a redirect or an overlong body with a
        // write error, so `result` alone would hide the true cause.
        if (const std::string next = RedirectTarget(); !next.empty()) {
            Follow(next);
        } else if (mTooLong) {
            Refuse(fmt::format("the answer is longer than {} bytes", mTransfer->maxBytes));
        } else {
            if (result != CURLE_OK)
                mError = *mTransfer->errorText ? mTransfer->errorText : curl.easyStrerror(result);
            mDone = true;
        }
    }
    return mDone;
}

std::string HttpRequest::RedirectTarget() const {
    const char* target = nullptr;
    // A 304 passes this test too, as 304 / 100 is 3, but it names no target, so the pointer stays
    // null and the result is empty.
    if (Status() / kStatusClass != kRedirectClass) return "";
    mTransfer->curl.easyGetinfo(mTransfer->easy, CURLINFO_REDIRECT_URL, &target);
    return target ? target : "";
}

void HttpRequest::Follow(const std::string& url) {
    Transfer& transfer = *mTransfer;
    // Counted before the test: with a ceiling of 5, the fifth redirect is followed and the sixth
    // refused.
    if (++transfer.redirects > transfer.maxRedirects)
        return Refuse(fmt::format("more than {} redirects", transfer.maxRedirects));
    if (std::string fault = RedirectFault(transfer.url, url, transfer.hosts); !fault.empty())
        return Refuse(std::move(fault));
    // The hops share the time of the whole request.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now());
    // 0 must end the request here, since libcurl takes a timeout of 0 as none at all. A rest of
    // less than one millisecond is cut to 0 and ends it too.
    if (left.count() <= 0) {
        mError = "the request took too long";
        mDone = true;
        return;
    }
    const CurlFunctions& curl = transfer.curl;
    // A finished easy handle starts again only once it is taken out of the multi handle and added
    // anew. Its other options, the headers among them, stay set.
    curl.multiRemoveHandle(transfer.multi, transfer.easy);
    transfer.url = url;
    curl.easySetopt(transfer.easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(transfer.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    *transfer.errorText = '\0';
    mBody.clear();
    mDownloadedBytes = 0;
    curl.multiAddHandle(transfer.multi, transfer.easy);
}

void HttpRequest::Refuse(std::string reason) {
    mError = std::move(reason);
    mRefused = true;
    mDone = true;
}

int HttpRequest::Status() const {
    long status = 0;
    if (mTransfer) mTransfer->curl.easyGetinfo(mTransfer->easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

int64_t HttpRequest::Length() const {
    curl_off_t length = -1;
    if (mTransfer) mTransfer->curl.easyGetinfo(mTransfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

float HttpRequest::Progress() const {
    if (mDone) return 1.0f;
    const int64_t length = Length();
    return length > 0 ? static_cast<float>(mDownloadedBytes) / static_cast<float>(length) : 0.0f;
}

size_t HttpRequest::Receive(char* bytes, size_t, size_t count, void* request) {
    auto& self = *static_cast<HttpRequest*>(request);
    // The body of a redirect is not wanted: its transfer ends here, and `Poll` starts the next.
    if (!self.RedirectTarget().empty()) return CURL_WRITEFUNC_ERROR;
    self.mDownloadedBytes += count;
    // An announced length beyond the ceiling ends the transfer at its first bytes.
    const uint64_t ceiling = self.mTransfer->maxBytes;
    // A body of exactly the ceiling passes. Where no length is announced, `Length` is -1 and only
    // the count can stop it.
    if (self.mDownloadedBytes > ceiling || self.Length() > static_cast<int64_t>(ceiling)) {
        self.mTooLong = true;
        return CURL_WRITEFUNC_ERROR;
    }
    // No exception may pass through the C library.
    bool taken = false;
    // If `onData` throws, `taken` stays false and the transfer is aborted.
    Guarded([&] {
        if (!self.mOptions.onData) self.mBody.append(bytes, count);
        taken = !self.mOptions.onData || self.mOptions.onData({bytes, count});
    });
    return taken ? count : CURL_WRITEFUNC_ERROR;
}

}  // namespace engine
