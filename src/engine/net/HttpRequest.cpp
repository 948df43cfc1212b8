#include "engine/net/HttpRequest.h"

#include "engine/core/Problems.h"
#include "engine/net/Curl.h"

namespace engine {
namespace {

/// Large, because the socket is read only once a frame.
constexpr long kBufferSize = 512 * 1024;
constexpr long kMaxRedirects = 10;
constexpr float kMillisecondsPerSecond = 1000.0f;

}  // namespace

struct HttpRequest::Transfer {
    explicit Transfer(const CurlFunctions& functions)
        : curl(functions), easy(curl.easyInit()), multi(curl.multiInit()) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl.multiRemoveHandle(multi, easy);
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
        curl.slistFreeAll(headers);
    }

    const CurlFunctions& curl;
    CURL* easy;
    CURLM* multi;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = "";
};

HttpRequest::HttpRequest(const std::string& url, HttpOptions options) : mOptions(std::move(options)) {
    const CurlFunctions* curl = Curl();
    if (!curl) {
        mError = "no transfer can be made, as libcurl cannot be loaded";
        mDone = true;
        return;
    }
    mTransfer = std::make_unique<Transfer>(*curl);
    for (const std::string& header : mOptions.headers) {
        mTransfer->headers = curl->slistAppend(mTransfer->headers, header.c_str());
    }
    CURL* easy = mTransfer->easy;
    const auto setOption = curl->easySetopt;
    setOption(easy, CURLOPT_URL, url.c_str());
    setOption(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp,file");
    setOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setOption(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    setOption(easy, CURLOPT_HTTPHEADER, mTransfer->headers);
    setOption(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(mOptions.timeout * kMillisecondsPerSecond));
    if (mOptions.stallTimeout > 0) {
        setOption(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(mOptions.stallTimeout));
        setOption(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(mOptions.stallTimeout));
        setOption(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    }
    setOption(easy, CURLOPT_FAILONERROR, 1L);
    setOption(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    setOption(easy, CURLOPT_ERRORBUFFER, mTransfer->errorText);
    setOption(easy, CURLOPT_WRITEFUNCTION, Receive);
    setOption(easy, CURLOPT_WRITEDATA, this);
    curl->multiAddHandle(mTransfer->multi, easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (mDone) return true;
    const CurlFunctions& curl = mTransfer->curl;
    int count = 0;
    if (const CURLMcode code = curl.multiPerform(mTransfer->multi, &count); code != CURLM_OK) {
        mError = curl.multiStrerror(code);
        mDone = true;
    } else if (const CURLMsg* end = curl.multiInfoRead(mTransfer->multi, &count)) {
        const CURLcode result = end->data.result;
        if (result != CURLE_OK)
            mError = *mTransfer->errorText ? mTransfer->errorText : curl.easyStrerror(result);
        mDone = true;
    }
    return mDone;
}

int HttpRequest::Status() const {
    long status = 0;
    if (mTransfer) mTransfer->curl.easyGetinfo(mTransfer->easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

float HttpRequest::Progress() const {
    if (mDone) return 1.0f;
    curl_off_t length = 0;
    mTransfer->curl.easyGetinfo(mTransfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<float>(mDownloadedBytes) / static_cast<float>(length) : 0.0f;
}

size_t HttpRequest::Receive(char* bytes, size_t, size_t count, void* request) {
    auto& self = *static_cast<HttpRequest*>(request);
    self.mDownloadedBytes += count;
    // No exception may pass through the C library.
    bool taken = false;
    Guarded([&] {
        if (!self.mOptions.onData) self.mBody.append(bytes, count);
        taken = !self.mOptions.onData || self.mOptions.onData({bytes, count});
    });
    return taken ? count : CURL_WRITEFUNC_ERROR;
}

}  // namespace engine
