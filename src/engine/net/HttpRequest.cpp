#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include "engine/core/Problems.h"

namespace engine {
namespace {

/// Large, because the socket is read only once a frame.
constexpr long kBufferSize = 512 * 1024;
constexpr long kMaxRedirects = 10;
constexpr float kMillisecondsPerSecond = 1000.0f;

}  // namespace

struct HttpRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = "";

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

HttpRequest::HttpRequest(const std::string& url, HttpOptions options)
    : mOptions(std::move(options)), mTransfer(std::make_unique<Transfer>()) {
    for (const std::string& header : mOptions.headers) {
        mTransfer->headers = curl_slist_append(mTransfer->headers, header.c_str());
    }
    CURL* easy = mTransfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, mTransfer->headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(mOptions.timeout * kMillisecondsPerSecond));
    if (mOptions.stallTimeout > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(mOptions.stallTimeout));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(mOptions.stallTimeout));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, mTransfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(mTransfer->multi, easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (mDone) return true;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(mTransfer->multi, &count); code != CURLM_OK) {
        mError = curl_multi_strerror(code);
        mDone = true;
    } else if (const CURLMsg* end = curl_multi_info_read(mTransfer->multi, &count)) {
        const CURLcode result = end->data.result;
        if (result != CURLE_OK)
            mError = *mTransfer->errorText ? mTransfer->errorText : curl_easy_strerror(result);
        mDone = true;
    }
    return mDone;
}

int HttpRequest::Status() const {
    long status = 0;
    curl_easy_getinfo(mTransfer->easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

float HttpRequest::Progress() const {
    if (mDone) return 1.0f;
    curl_off_t length = 0;
    curl_easy_getinfo(mTransfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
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
