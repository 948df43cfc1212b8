/*
 * Puts a mail address, a subject and a body into one link, encoding the last two byte by byte. The
 * address goes in unchanged, so it must already be valid inside a link.
 */
#include "services/device/MailLink.h"

#include <fmt/core.h>

namespace Corvane {
namespace {

/// Every byte but letters, digits and "-._~" as %XX, as RFC 3986 leaves only those unreserved everywhere.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char letter : text) {
        // Plain char may be signed; without the cast, a UTF-8 byte above 0x7F could give a
        // negative index into kDigits.
        const auto byte = static_cast<unsigned char>(letter);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') ||
                                kUnreserved.find(letter) != std::string_view::npos;
        if (unreserved) {
            encoded += letter;
        } else {
            encoded += '%';
            // High half first: a space (0x20) becomes "%20", and the two UTF-8 bytes of "é" become
            // "%C3%A9".
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 0xf];
        }
    }
    return encoded;
}

}  // namespace

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", address, PercentEncoded(subject),
                       PercentEncoded(body));
}

}  // namespace Corvane
