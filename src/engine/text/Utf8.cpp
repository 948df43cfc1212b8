/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD for what is not a valid character
 * in either direction. Decoding removes at least one byte for each character it yields, so
 * malformed input cannot stall it.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine::Utf8 {

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = 0x3f;
constexpr char32_t kTrailMark = 0x80;
/// The smallest character that needs this many trailing bytes.
constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeCharacter(std::string_view& text) {
    const int ones = LeadingOnes(text.front());
    // The leading ones tell the length and are masked off: 0xE3 has three, which leaves 0x3.
    char32_t code = static_cast<unsigned char>(text.front()) & (0x7f >> ones);
    text.remove_prefix(1);
    if (ones == 0) return code;
    const auto trailing = static_cast<size_t>(ones - 1);
    // A trailing byte with no lead, or a lead that claims more than three trailing bytes.
    if (trailing == 0 || trailing >= kSmallest.size()) return kReplacement;
    for (size_t i = 0; i < trailing; ++i) {
        // The offending byte is left in place, as it may begin the next character: E3 41 gives
        // U+FFFD and 'A'.
        if (text.empty() || LeadingOnes(text.front()) != 1) return kReplacement;
        code = code << kTrailBits | (text.front() & kTrailMask);
        text.remove_prefix(1);
    }
    // Refuses overlong forms, such as C0 80 for zero, and surrogates.
    return code >= kSmallest[trailing] && IsCharacter(code) ? code : kReplacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kLeadMarks = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = kReplacement;
        // Stops at 0 at the latest, whose smallest character is 0. U+3042 needs two trailing
        // bytes: E3 81 82.
        size_t trailing = kSmallest.size() - 1;
        while (code < kSmallest[trailing]) --trailing;
        text += static_cast<char>(kLeadMarks[trailing] | code >> (kTrailBits * trailing));
        while (trailing-- > 0)
            text += static_cast<char>(kTrailMark | (code >> (kTrailBits * trailing) & kTrailMask));
    }
    return text;
}

}  // namespace engine::Utf8
