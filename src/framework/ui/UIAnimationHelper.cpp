/*
 * Reads the number a label shows, then tweens from it to the target and rewrites the text with
 * prefix and separators at each step. `mSeqDict` pairs each label with its tween, which lets
 * `Start` finish an earlier roll before it begins another.
 */
#include "framework/ui/UIAnimationHelper.h"

#include <charconv>
#include <optional>

#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"

namespace Corvane::UI {
namespace {

// Undoes the formatting: "x1,234" with the prefix "x" gives 1234. The prefix goes first, while any
// commas or spaces in it are still there to match.
std::optional<int> ShownNumber(std::string shown, const std::string& prefix) {
    if (!prefix.empty()) {
        for (size_t at; (at = shown.find(prefix)) != std::string::npos;) shown.erase(at, prefix.size());
    }
    const std::string_view separator = I18N::ThousandsSeparator();
    for (size_t at; (at = shown.find(separator)) != std::string::npos;) shown.erase(at, separator.size());
    std::erase_if(shown, [](char c) { return c == ',' || c == ' '; });
    int number = 0;
    const char* end = shown.data() + shown.size();
    const auto [stop, error] = std::from_chars(shown.data(), end, number);
    // The whole rest must be a number: "12/30" stops at the slash and gives none, as do an empty
    // text and a value too large for `int`.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

Tween UIAnimationHelper::TextRollAnim(Text* text, int newNum, float dur, const std::string& prefix) {
    return Start(text, Roll::By, newNum, dur, prefix);
}

Tween UIAnimationHelper::TextRollAnimDirectly(Text* text, int newNum, float dur, const std::string& prefix) {
    return Start(text, Roll::To, newNum, dur, prefix);
}

Tween UIAnimationHelper::GetSeq(const Text* text) const {
    for (const auto& [label, tween] : mSeqDict) {
        if (label == Owner(text) && tween.Active()) return tween;
    }
    return {};
}

Tween UIAnimationHelper::Start(Text* text, Roll roll, int number, float seconds, const std::string& prefix) {
    if (!text) return {};
    // Must come before the text is read. If a roll from 100 to 150 is running, a further roll by
    // 20 then ends at 170.
    GetSeq(text).Complete();
    const std::optional<int> shown = ShownNumber(text->text, prefix);
    if (!shown) return {};

    // A `double` holds every `int` exactly, and the sum below cannot overflow as an `int` sum
    // could.
    const double from = *shown;
    const double to = roll == Roll::By ? from + number : number;
    Tween tween(text, seconds, [=] {
        return [=](float t) {
            const auto value = static_cast<int64_t>(std::floor(Lerp(from, to, t)));
            text->text = prefix + I18N::FormatN0(value);
        };
    });
    // Finished rolls are dropped here, so the list does not grow with each roll.
    std::erase_if(mSeqDict, [](const auto& entry) { return !entry.second.Active(); });
    mSeqDict.emplace_back(text, tween);
    return tween;
}

}  // namespace Corvane::UI
