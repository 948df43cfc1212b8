/*
 * Picks texts, font, materials and number grouping by the system language. Init loads the font and
 * fills the material map; Apply then walks the labels and uses the markers beside them to decide
 * what each one gets. Init has to come before Apply for the font switch to take effect, and T
 * needs the table to be loaded to find a row.
 */
#include "framework/i18n/I18N.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/constants/PathDefine.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18NTextMarker.h"
#include "framework/res/AssetLoader.h"
#include "framework/table/TableManager.h"

namespace TileGame::Scripts::I18N {
namespace {

constexpr const char* mSuffixList[] = {"bold_Material", "underlay_Material"};
// "ja_font_" has the same length, so cutting this many characters leaves "bold_Material" from
// either language's material name.
constexpr size_t kPrefixLength = std::string_view("en_font_").size();

std::map<std::string, FontMaterialPtr, std::less<>> mNameMaterials;

std::string Trimmed(std::string_view key) {
    constexpr std::string_view kBlanks = "\n\r ";
    // For a key of blanks only, the first search finds nothing and the minimum empties the view;
    // the second search then gives npos, which plus one is 0, so the result is empty.
    key.remove_prefix(std::min(key.size(), key.find_first_not_of(kBlanks)));
    return std::string(key.substr(0, key.find_last_not_of(kBlanks) + 1));
}

const std::string& ColumnOfLanguage(const Tab_I18n& row) {
    switch (Application::Instance().systemLanguage) {
        case SystemLanguage::French: return row.Fr;
        case SystemLanguage::German: return row.De;
        case SystemLanguage::Japanese: return row.Ja;
        case SystemLanguage::Portuguese: return row.Pt;
        case SystemLanguage::Spanish: return row.Es;
        default: return row.En;
    }
}

void Fill(std::string& text, std::string_view placeholder, std::string_view value) {
    // Continues after the inserted value, so a value that itself contains the placeholder is not
    // filled again and the loop ends.
    for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size()) {
        text.replace(at, placeholder.size(), value);
    }
}

void ApplyTo(Text& label) {
    const auto* marker = label.object().GetComponent<I18NTextMarker>();
    const bool keyed = marker && !marker->i18nCode.empty();
    // A label without a material keeps its designed font. Of the labels that change font, only
    // those with a key or the ignore flag change material too.
    if (needChangeFont && label.material) {
        label.font = fontAsset;
        if (keyed || (marker && marker->ignore)) RefreshMaterial(&label, label.material->name);
    }
    if (keyed) label.text = T(marker->i18nCode);
    // Runs after the key's text, so an amount wins when both are set. An amount that cannot be
    // parsed is shown as written.
    if (marker && !marker->amount.empty()) label.text = FormatAmount(marker->amount).value_or(marker->amount);
}

}  // namespace

void Init() {
    const bool japanese = Application::Instance().systemLanguage == SystemLanguage::Japanese;
    fontAsset = AssetLoader::LoadAsset<Font>(japanese ? Res::JA_FONT : Res::EN_FONT);
    needChangeFont = japanese;
    InitMaterials(japanese ? "ja_font_" : "en_font_");
}

void InitMaterials(const std::string& prefix) {
    if (prefix.empty()) return;
    for (const char* suffix : mSuffixList) {
        const std::string path = fmt::format("{}/{}{}.mat", PathDefine::FONT_PATH_PRE, prefix, suffix);
        const FontMaterialPtr material = AssetLoader::LoadAsset<FontMaterial>(path);
        // The first material that fails to load ends the loop; those already stored stay in use.
        if (!material) return;
        // Stored by suffix without the language prefix, which is how RefreshMaterial looks it up.
        mNameMaterials[suffix] = material;
    }
}

void RefreshMaterial(Text* text, std::string_view sharedMaterialName) {
    // A name shorter than the prefix would make substr throw.
    if (!text || sharedMaterialName.size() < kPrefixLength) return;
    const auto found = mNameMaterials.find(sharedMaterialName.substr(kPrefixLength));
    if (found != mNameMaterials.end()) text->material = found->second;
}

std::string T(std::string_view i18NCode) {
    std::string key = Trimmed(i18NCode);
    if (const Tab_I18n* row = TableManager::GetI18nByID(key)) return ColumnOfLanguage(*row);
    // Reported only when the table is there; without it the trimmed key comes back quietly.
    if (TableManager::GetI18n()) Problems::Report(fmt::format("There is no text for the key \"{}\"", key));
    return key;
}

std::string T(std::string_view i18NCode, std::string_view n, std::string_view n1) {
    std::string text = T(i18NCode);
    // "%n1%" goes first, so a "%n%" inside n1 is filled with n afterwards, while a "%n1%" inside n
    // stays as it is. An empty n1 removes its placeholder.
    Fill(text, "%n1%", n1);
    Fill(text, "%n%", n);
    return text;
}

std::string T(std::string_view i18NCode, int64_t n) {
    return T(i18NCode, std::to_string(n));
}

namespace {

/// How a language groups the thousands of a whole number.
struct Grouping {
    std::string_view separator;  ///< Empty where the font decides.
    /// The fewest digits that the first group must have for the number to be grouped at all: with 2,
    /// "4800" stands as it is and "12.500" is grouped.
    int firstGroupDigits = 1;
};

Grouping GroupingOfLanguage() {
    switch (Application::Instance().systemLanguage) {
        case SystemLanguage::German:
        case SystemLanguage::Portuguese: return {"."};
        case SystemLanguage::Spanish: return {".", 2};
        case SystemLanguage::French: return {""};
        default: return {","};
    }
}

}  // namespace

std::string_view ThousandsSeparator() {
    const std::string_view separator = GroupingOfLanguage().separator;
    if (!separator.empty()) return separator;
    const FontPtr font = fontAsset ? fontAsset : Font::Default();
    // Glyph index 0 means that the font lacks the character. The views point to string literals,
    // so they stay valid after the call.
    return font && font->GlyphFor(U'\u202f').index != 0 ? "\u202f" : "\u00a0";
}

std::string FormatN0(int64_t number) {
    constexpr int kGroup = 3;
    std::string digits = std::to_string(number);
    const int first = number < 0 ? 1 : 0;
    // The minus sign is not counted as a digit. Spanish needs 3 + 2 digits, so "4800" returns here
    // and "12500" goes on; the other languages group from four digits.
    if (std::ssize(digits) - first < kGroup + GroupingOfLanguage().firstGroupDigits) return digits;
    const std::string separator(ThousandsSeparator());
    // Goes from right to left so that an insertion does not shift the positions still to come. For
    // "-100000" it inserts at 4 and stops at 1, so no separator follows the minus sign.
    for (int at = static_cast<int>(digits.size()) - kGroup; at > first; at -= kGroup)
        digits.insert(at, separator);
    return digits;
}

std::optional<std::string> FormatAmount(std::string_view amount) {
    const std::string_view sign =
        amount.starts_with('+') || amount.starts_with('-') ? amount.substr(0, 1) : "";
    const std::string_view digits = amount.substr(sign.size());
    // Checked by hand because from_chars would accept a second minus sign, as in "+-5".
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t number = 0;
    // A number too large for 64 bits ends up here and counts as no number.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::nullopt;
    // The sign is put back as text because a number does not keep a plus: "+1000" is formatted as
    // 1000 and then gets its "+" again.
    return std::string(sign) + FormatN0(number);
}

void Apply(const SceneObject& root) {
    for (Text* label : root.GetComponentsInChildren<Text>(true)) ApplyTo(*label);
}

}  // namespace TileGame::Scripts::I18N
