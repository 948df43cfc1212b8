/*
 * Reads the game's texts, checks them and puts them into the table that later steps use.
 * `BuildTexts` turns the two fonts into a glyph test, so both must be built before it runs.
 * `AddTexts` parses the files and finds keys given twice, and `ReadRow` checks one text in all
 * languages. A row enters the table after every check has passed, and each text has its own `Try`,
 * so one bad text does not stop the rest.
 */
#include "content/texts/Texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

#include "content/Steps.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "framework/constants/Res.h"

namespace content {
namespace {

using CorvaneTable::Tab_I18n;

struct Language {
    std::string_view code;
    std::string Tab_I18n::*column;
};

/// English comes first, as the others are compared with it.
constexpr Language kLanguages[] = {{"en", &Tab_I18n::En}, {"de", &Tab_I18n::De}, {"fr", &Tab_I18n::Fr},
                                   {"ja", &Tab_I18n::Ja}, {"es", &Tab_I18n::Es}, {"pt", &Tab_I18n::Pt}};

/// Those of the forms "%n1%" and "{0}", in any order.
std::multiset<std::string> Placeholders(const std::string& text) {
    // "%n1% of {0}" gives "%n1%" and "{0}", while the sign in "100% sure" is no placeholder. As a
    // multiset is compared, one used twice in English must appear twice in each translation.
    static const std::regex kPlaceholder(R"(%[A-Za-z]\w*%|\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

void CheckGlyphs(const Value& cell, const std::string& label, std::string_view language,
                 const GlyphTest& hasGlyph) {
    for (const char32_t character : Utf8::Decode(cell.AsString())) {
        // A line break is not drawn and needs no glyph.
        if (character == U'\n' || hasGlyph(language, character)) continue;
        cell.Fail(fmt::format("{} has \"{}\" (U+{:04X}), which the font lacks", label,
                              Utf8::Encode({&character, 1}), static_cast<uint32_t>(character)));
    }
}

Tab_I18n ReadRow(const std::string& key, const Value& cells, const GlyphTest& hasGlyph) {
    // In YAML, `{en: Hi, you}` reads as "Hi" plus a further key "you", which is caught here as an
    // unknown language.
    for (const auto& [code, cell] : cells.AsMap()) {
        if (std::ranges::count(kLanguages, code, &Language::code) > 0) continue;
        cell.Fail(
            fmt::format("{} has the unknown language \"{}\" (a text with a comma needs quotes)", key, code));
    }
    Tab_I18n row{.Id = key};
    for (const auto& [code, column] : kLanguages) {
        const std::string label = fmt::format("{} ({})", key, code);
        const Value& cell = cells[code];
        // The error is placed at the whole entry, since a missing cell has no place of its own.
        // Spaces and line breaks alone count as empty.
        if (cell.IsNull() || cell.AsString().find_first_not_of(" \n") == std::string::npos) {
            cells.Fail(label + " is empty");
        }
        row.*column = cell.AsString();
        // English is the first pass of the loop, so `row.En` is filled by now; English itself is
        // compared with itself.
        if (Placeholders(row.*column) != Placeholders(row.En))
            cell.Fail(label + " has other placeholders than English");
        CheckGlyphs(cell, label, code, hasGlyph);
    }
    return row;
}

}  // namespace

void AddTexts(Build& build, const std::vector<SourceFile>& files, const GlyphTest& hasGlyph) {
    // Each file is parsed into its own element, and the rows are then added in file order, so the
    // first file with a key keeps it.
    std::vector<Value> documents(files.size());
    build.ForEachIndex(files.size(), [&](size_t index) { documents[index] = files[index].Yaml().AsMap(); });

    std::map<std::string, std::string> origins;
    for (const Value& document : documents) {
        for (const auto& entry : document.AsMap()) {
            build.Try([&] {
                const auto& [key, cells] = entry;
                // The key is recorded before its row is checked, so a second entry is reported as
                // a duplicate even when the first one fails.
                const auto [first, added] = origins.emplace(key, cells.Origin());
                if (!added) cells.Fail(fmt::format("{} is also at {}", key, first->second));
                build.tables.I18nById.Put(ReadRow(key, cells, hasGlyph));
            });
        }
    }
}

void BuildTexts(Build& build) {
    const auto latin = std::dynamic_pointer_cast<Font>(build.Load(TileGameConst::Res::EN_FONT));
    const auto japanese = std::dynamic_pointer_cast<Font>(build.Load(TileGameConst::Res::JA_FONT));
    AddTexts(build, build.Sources("content/texts", ".yaml"),
             [&](std::string_view language, char32_t character) {
                 // Index 0 is the glyph a font shows for characters it lacks. Japanese is tested
                 // against its own font, the other languages against the Latin one.
                 return (language == "ja" ? japanese : latin)->GlyphFor(character).index != 0;
             });
}

}  // namespace content
