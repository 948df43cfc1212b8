#include "services/device/MailLink.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <new>

namespace Corvane {
namespace {

std::string PercentEncoded(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

}  // namespace

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", address, PercentEncoded(subject),
                       PercentEncoded(body));
}

}  // namespace Corvane
