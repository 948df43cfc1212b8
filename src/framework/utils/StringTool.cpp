/*
 * Converts between UTF-8 and UTF-16 through iconv and replaces malformed input instead of failing.
 * GetBytes and GetString are the two directions of Convert, and Bytes2Str chains them to clean
 * text that is not plain ASCII.
 */
#include "framework/utils/StringTool.h"

#include <iconv.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Corvane::StringTool {
namespace {

/// An encoding that the C library converts, and what stands in for a malformed piece of it.
struct Encoding {
    const char* name;
    // How far Convert steps over malformed input before it tries again.
    size_t unitBytes;
    std::string_view replacement;
};

constexpr Encoding kUtf8{"UTF-8", 1, "\xEF\xBF\xBD"};
constexpr Encoding kUtf16{"UTF-16LE", 2, "\xFD\xFF"};

std::string Convert(std::string_view input, const Encoding& from, const Encoding& to) {
    const iconv_t opened = iconv_open(to.name, from.name);
    if (opened == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("No text converter is available");
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    // Enough for both directions, so the output never runs full: an ASCII byte grows to two bytes,
    // and a two-byte unit to at most three. A replacement stays within the same bound.
    constexpr size_t kMostGrowth = 2;
    std::string output(input.size() * kMostGrowth, '\0');
    char* source = const_cast<char*>(input.data());
    char* target = output.data();
    size_t sourceLeft = input.size();
    size_t targetLeft = output.size();
    // iconv stops at the malformed piece with the pointers and counts moved up to it. The loop
    // skips one unit, writes one replacement and resumes, so a piece of several bad units can
    // yield several replacements.
    while (iconv(converter.get(), &source, &sourceLeft, &target, &targetLeft) == static_cast<size_t>(-1)) {
        source += from.unitBytes;
        sourceLeft -= from.unitBytes;
        target = std::copy(to.replacement.begin(), to.replacement.end(), target);
        targetLeft -= to.replacement.size();
    }
    output.resize(output.size() - targetLeft);
    return output;
}

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace

std::string GetBytes(std::string_view text) {
    return text.empty() ? std::string() : Convert(text, kUtf8, kUtf16);
}

std::string GetString(std::string_view bytes) {
    // Convert skips two bytes at a time here; an odd byte left at the end would take its unsigned
    // count below zero.
    if (bytes.size() % kUtf16.unitBytes != 0) throw std::invalid_argument("GetString: odd number of bytes");
    return bytes.empty() ? std::string() : Convert(bytes, kUtf16, kUtf8);
}

std::string Str2Bytes(std::string_view text) {
    return std::string(text);
}

std::string Bytes2Str(std::string_view bytes) {
    // Well-formed text survives the trip through UTF-16 unchanged, and malformed bytes are
    // replaced on the way. ASCII needs no trip.
    return IsAscii(bytes) ? std::string(bytes) : GetString(GetBytes(bytes));
}

std::string RemoveSpace(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return result;
}

}  // namespace Corvane::StringTool
