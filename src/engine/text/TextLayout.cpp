/*
 * Measures a text once in ems, then breaks it into lines at one font size after another until it
 * fits the box. Centred text is narrowed afterwards to even out its lines, and the chosen lines
 * are placed from the first baseline downwards. As the measures do not depend on the size, a new
 * attempt changes just the limit to wrap at. Measured and placed characters keep the indices of
 * the decoded text, and a line is stored merely as the index where it ends.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// In ems. A line counts as one em high, with capitals and Japanese characters centred in it.
constexpr float kLinePitch = 1.25f;
constexpr float kBaselineDepth = 0.87f;
constexpr float kMargin = 0.1f;  // Above and below the lines, where there is room.

// Keeps rounding errors from rejecting a line that fills its box exactly.
constexpr float kTolerance = 0.05f;  // Box units.
constexpr int kShrinkSteps = 7;

constexpr std::u32string_view kSpaces = U" \t\r\n\u3000\u200b";
constexpr std::u32string_view kFixedSpaces = U"\u00a0\u202f";
constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}"
    U"、。，．・：；？！％ー〜～…‥」』）】〕〉》’”々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndsLine = U"([{「『（【〔〈《‘“";

bool Among(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

/// A katakana word is written as one run, so a line breaks beside it rather than inside. The middle dot
/// between two such words is left out: a line may end after it.
bool IsKatakana(char32_t character) {
    return (character >= 0x30a1 && character <= 0x30ff && character != 0x30fb) ||
           (character >= 0xff66 && character <= 0xff9f);
}

// Anything from 'A' upwards counts, Japanese included; digits, spaces and most ASCII punctuation
// do not.
bool IsLetter(char32_t character) {
    return character >= U'A';
}

/// Whether a line may end before the character at `at`, which is not the first.
bool MayBreakBefore(const std::u32string& text, size_t at) {
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    // This also keeps French punctuation, which follows a space, with its word.
    if (Among(kSpaces, after) || Among(kNeverStartsLine, after) || Among(kNeverEndsLine, before))
        return false;
    // The break falls after a run of spaces, never inside it, because a space was refused above.
    if (Among(kSpaces, before)) return true;
    // "well-known" may break after its hyphen, while "-5" and "3-4" stay whole.
    if (before == U'-') return at > 1 && IsLetter(text[at - 2]) && IsLetter(after);
    // A number stays with its Japanese counter word.
    if (before >= U'0' && before <= U'9') return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    // Two neighbours that are both not Japanese belong to one word.
    return IsJapanese(before) || IsJapanese(after);
}

struct Measured {
    Font::Glyph glyph;
    bool visible = true;
    bool space = false;
    bool newline = false;
    bool mayStartLine = false;
};

std::vector<Measured> Measure(const std::u32string& text, const Font& font) {
    std::vector<Measured> measured(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i];
        Measured& entry = measured[i];
        entry.space = Among(kSpaces, character);
        entry.newline = character == U'\n';
        entry.visible = !entry.space && !Among(kFixedSpaces, character);
        entry.mayStartLine = i > 0 && MayBreakBefore(text, i);
        // These need no glyph from the font and keep the default one.
        if (Among(U"\r\n\u200b", character)) continue;
        entry.glyph = font.GlyphFor(character);
        // A font may lack a rarer space, such as the ideographic one; the plain space then stands
        // in for it.
        if (!entry.visible && entry.glyph.index == 0) entry.glyph = font.GlyphFor(U' ');
    }
    return measured;
}

struct Line {
    size_t end = 0;      ///< One past its last character.
    float width = 0.0f;  ///< In ems, without the spaces at its end.
    bool splitsWord = false;
};

// The limit is in ems. With advances of 0.5 and a limit of 2, "ab cd" overflows at 'd' and goes
// back to the break before 'c', giving an end of 3 and a width of 1, without the space.
Line TakeLine(const std::vector<Measured>& text, size_t begin, float limit) {
    std::optional<Line> atLastBreak;
    float pen = 0.0f;
    float width = 0.0f;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i].newline) return {i + 1, width};
        if (i > begin && text[i].mayStartLine) atLastBreak = Line{i, width};
        pen += text[i].glyph.advance;
        // Spaces move the pen but neither widen the line nor overflow it, so they may hang past
        // the limit.
        if (text[i].space) continue;
        // A line takes at least one character, however narrow the box, or BreakLines would never
        // advance. Without an earlier break the word is cut here.
        if (pen > limit && i > begin) return atLastBreak.value_or(Line{i, width, true});
        width = pen;
    }
    return {text.size(), width};
}

/// The text's lines at one size.
struct Block {
    std::vector<Line> lines;
    float fontSize = 0.0f;
    Vec2 size{0.0f};
    bool fits = true;
};

Block BreakLines(const std::vector<Measured>& text, const TextRequest& request, float fontSize) {
    const auto limitOf = [](float side) {
        return side > 0.0f ? side + kTolerance : std::numeric_limits<float>::infinity();
    };
    // Dividing by the font size turns box units into ems; an unlimited side stays infinite.
    const float wrapAt = limitOf(request.wrap ? request.box.Width() : 0.0f) / fontSize;
    Block block{.fontSize = fontSize};
    size_t begin = 0;
    // Runs once even for an empty text, so there is always a line to give the caret its place.
    do {
        const Line& line = block.lines.emplace_back(TakeLine(text, begin, wrapAt));
        block.size.x = std::max(block.size.x, line.width * fontSize);
        // A cut word counts as not fitting, which makes LargestFitting try a smaller size first.
        block.fits &= !line.splitsWord;
        begin = line.end;
    } while (begin < text.size());

    const auto gaps = static_cast<float>(block.lines.size() - 1);
    // Three lines at size 20 with normal spacing are (1 + 2 * 1.25) * 20 = 70 high.
    block.size.y = (1.0f + gaps * kLinePitch * request.lineSpacing) * fontSize;
    block.fits &=
        block.size.x <= limitOf(request.box.Width()) && block.size.y <= limitOf(request.box.Height());
    return block;
}

// Halves the gap between a size that fits and one that does not. Between 20 and 40 it tries 30,
// then 35 or 25; seven steps leave a gap of about 0.16. If even the smallest size does not fit,
// that one is returned and marked so.
Block LargestFitting(const std::vector<Measured>& text, const TextRequest& request) {
    Block largest = BreakLines(text, request, request.size);
    if (largest.fits || request.minSize <= 0.0f || request.minSize >= request.size) return largest;
    Block best = BreakLines(text, request, request.minSize);
    float tooLarge = request.size;
    for (int step = 0; best.fits && step < kShrinkSteps; ++step) {
        Block middle = BreakLines(text, request, (best.fontSize + tooLarge) * 0.5f);
        if (middle.fits) {
            best = std::move(middle);
        } else {
            tooLarge = middle.fontSize;
        }
    }
    return best;
}

/// Narrows a block as far as its number of lines allows, so that no word is left alone on the last.
Block Balanced(const std::vector<Measured>& text, const TextRequest& request, Block block) {
    // Bisects the wrap width between one that failed and the block's own width. Lines of 300 and
    // 40 first try 150; if that needs a third line, 225 is next. Only the copied request is
    // narrowed, so the lines are still aligned in the full box.
    if (!block.fits || !request.wrap || block.lines.size() < 2) return block;
    TextRequest narrower = request;
    float tooNarrow = 0.0f;
    for (int step = 0; step < kShrinkSteps; ++step) {
        narrower.box.max.x = narrower.box.min.x + (block.size.x + tooNarrow) * 0.5f;
        Block tried = BreakLines(text, narrower, block.fontSize);
        // The same number of lines is not enough: a narrower box may also cut a word.
        if (tried.fits && tried.lines.size() == block.lines.size()) {
            block = std::move(tried);
        } else {
            tooNarrow = narrower.box.Width();
        }
    }
    return block;
}

/// 0 for left or top, 1 for right or bottom.
template <class Alignment>
float Fraction(Alignment alignment) {
    // Relies on both enums listing their values from left or top to right or bottom.
    return static_cast<float>(alignment) * 0.5f;
}

// A line of size 40 in the middle of a box 100 high leaves 60 spare: the margin is 4, the space
// above 4 + 52 / 2 = 30, and the baseline 64.8 below the top. A block that is too high has no
// margin, and its negative spare lets it stick out according to its alignment.
float FirstBaseline(const Block& block, const TextRequest& request) {
    const float spare = request.box.Height() - block.size.y;
    const float margin = std::clamp(spare * 0.5f, 0.0f, kMargin * block.fontSize);
    const float above = margin + (spare - 2.0f * margin) * Fraction(request.verticalAlign);
    return request.box.max.y - above - kBaselineDepth * block.fontSize;
}

}  // namespace

void ReadField(const Value& value, TextAlign& out) {
    // The choice is cast straight to the enum, so the names must stand in its order.
    out = static_cast<TextAlign>(ReadChoice(value, {"left", "center", "right"}));
}

void ReadField(const Value& value, VerticalAlign& out) {
    out = static_cast<VerticalAlign>(ReadChoice(value, {"top", "middle", "bottom"}));
}

TextLayout LayOutText(const TextRequest& request) {
    // A text without a font is reported as lacking glyphs, whereas an empty one is not.
    if (!request.font || request.size <= 0.0f) return {.lacksGlyph = !request.font && !request.text.empty()};
    const std::vector<Measured> text = Measure(Utf8::Decode(request.text), *request.font);
    Block block = LargestFitting(text, request);
    if (request.align == TextAlign::Center) block = Balanced(text, request, std::move(block));

    TextLayout layout{.fontSize = block.fontSize,
                      .lineCount = static_cast<int>(block.lines.size()),
                      .size = {block.size.x, block.size.y + 2.0f * kMargin * block.fontSize},
                      .overflows = !block.fits && !text.empty()};
    float baseline = FirstBaseline(block, request);
    for (const Line& line : block.lines) {
        const float spare = request.box.Width() - line.width * block.fontSize;
        Vec2 pen(request.box.min.x + spare * Fraction(request.align), baseline);
        // The number of characters placed so far is also the index of the next one, across all
        // lines.
        while (layout.characters.size() < line.end) {
            const Measured& character = text[layout.characters.size()];
            const float advance = character.glyph.advance * block.fontSize;
            layout.characters.push_back({character.glyph.index, pen, advance, character.visible});
            layout.lacksGlyph |= character.visible && character.glyph.index == 0;
            pen.x += advance;
        }
        // Overwritten by each line, so the last line's end remains.
        layout.end = pen;
        baseline -= kLinePitch * request.lineSpacing * block.fontSize;
    }
    return layout;
}

}  // namespace engine
