/*
 * Checks where lines break, how they are aligned and how a label shrinks, by laying out real text
 * in the default font. Widths are measured from sample texts instead of written as numbers, and
 * Broken turns a layout back into a text with its breaks marked. The last test covers the UTF-8
 * conversion that Broken depends on.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TextRequest Request(std::string text, Vec2 box) {
    return {.text = std::move(text), .font = Font::Default(), .box = {Vec2(0.0f), box}, .size = 100.0f};
}

Vec2 RoomFor(std::string text) {
    // Measures the text in a box of size 0, which is taken as no limit. The extra unit keeps
    // rounding from breaking a line that just fits.
    return {LayOutText(Request(std::move(text), {0, 0})).size.x + 1, 0};
}

/// The text with "|" where a new line starts.
std::string Broken(const TextRequest& request) {
    const TextLayout layout = LayOutText(request);
    const std::u32string characters = Utf8::Decode(request.text);
    std::u32string broken;
    for (size_t i = 0; i < characters.size(); ++i) {
        // Characters of the layout match the decoded text one for one, line breaks included, so a
        // change in pen height marks a new line.
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) broken += U'|';
        broken += characters[i];
    }
    return Utf8::Encode(broken);
}

TEST(TextLayout, LinesBreakWhereEachLanguageAllows) {
    // Each box is just wide enough for `room`.
    const struct {
        // "Très bien !" shows the pattern: there is room for "Très bien", but the mark may not
        // start a line, so "bien" moves down with it.
        std::string text, room, expected;
    } cases[] = {
        {"Match two free tiles", "Match two fr", "Match two |free tiles"},
        {"Match two free tiles", "Match two", "Match two |free tiles"},
        {"One\n\nTwo", "One Two Three", "One\n|\n|Two"},
        {"Très bien !", "Très bien", "Très |bien !"},
        {"Gratis-Münzen", "Gratis-Mün", "Gratis-|Münzen"},
        {"Level\u00a012 won", "Level 12 w", "Level\u00a012 |won"},
        {"mmmmm", "mmm", "mmm|mm"},
        {"同じ牌を選ぶ", "同じ牌を", "同じ牌を|選ぶ"},
        {"牌を消す。次へ", "牌を消す", "牌を消|す。次へ"},
        // A katakana word keeps together where the line can break beside it, and is split only when it is
        // longer than a line.
        {"次はチャレンジ", "次はチャレ", "次は|チャレンジ"},
        {"デイリーチャレンジを3回クリア", "デイリーチャレンジを3回ク", "デイリーチャレンジを3回|クリア"},
        {"好きなアイテムを使う", "好きなア", "好きな|アイテム|を使う"},
        {"チャレンジ", "チャレ", "チャレ|ンジ"},
        {"ジャン・クリア", "ジャン・ク", "ジャン・|クリア"},
        {"この「牌」を", "この「", "この|「牌」|を"},
        {"あと10回です", "あと10", "あと|10回で|す"},
    };
    for (const auto& [text, room, expected] : cases) {
        TextRequest request = Request(text, RoomFor(room));
        // Centred text is evened out and would break elsewhere, as the next test shows.
        request.align = TextAlign::Left;
        EXPECT_EQ(Broken(request), expected);
    }
}

TEST(TextLayout, CentredLinesAreEvenedOut) {
    // Filling the first line would leave "now" alone on the second, so the break comes earlier
    // although there is room.
    EXPECT_EQ(Broken(Request("Match two free tiles now", RoomFor("Match two free tiles"))),
              "Match two |free tiles now");
}

TEST(TextLayout, AlignsEachLineWithoutItsTrailingSpace) {
    TextRequest request = Request("麻雀 \n牌", {500, 400});
    request.align = TextAlign::Right;
    request.verticalAlign = VerticalAlign::Bottom;
    const TextLayout right = LayOutText(request);
    // At size 100 each of these characters is 100 wide: two start at 500 - 200 = 300 and one at
    // 500 - 100 = 400. Counting the space before the line break would move the first line left.
    EXPECT_FLOAT_EQ(right.characters.front().pen.x, 300);
    EXPECT_FLOAT_EQ(right.characters.back().pen.x, 400);
    EXPECT_LT(right.characters.back().pen.y, 30);

    request.align = TextAlign::Left;
    request.verticalAlign = VerticalAlign::Top;
    request.lineSpacing = 2;
    const TextLayout left = LayOutText(request);
    EXPECT_EQ(left.end.x, 100);
    EXPECT_GT(left.characters.front().pen.y, 290);
    const auto pitch = [](const TextLayout& of) {
        return of.characters.front().pen.y - of.characters.back().pen.y;
    };
    EXPECT_FLOAT_EQ(pitch(left), 2 * pitch(right));
}

TEST(TextLayout, ALabelShrinksToItsBoundAndThenSaysItDoesNotFit) {
    Text& label = SceneObject::Create("label").AddComponent<Text>();
    label.text = "Einstellungen";
    label.fontSize = 100;
    const float natural = label.PreferredSize().x;

    label.transform().SetSize({natural * 0.8f, 400});
    EXPECT_TRUE(label.Fits());
    EXPECT_EQ(label.Layout().lineCount, 1) << "shrinking comes before splitting a word";
    // The box has 0.8 of the width needed at size 100, so about 80 fits.
    EXPECT_NEAR(label.Layout().fontSize, 80, 1);

    // The bound is now above the 80 that would fit, so the size stops at 90 and the label reports
    // the overflow.
    label.minFontSize = 90;
    EXPECT_FALSE(label.Fits());
    EXPECT_EQ(label.Layout().fontSize, 90);

    label.text = "Ok";
    // The size is worked out anew from fontSize, so an earlier shrinking does not stick.
    EXPECT_EQ(label.Layout().fontSize, 100);
    label.autoSize = false;
    label.transform().SetSize({400, 95});
    EXPECT_FALSE(label.Fits());

    label.text = "two words";
    label.transform().SetSize(label.PreferredSize(350));
    EXPECT_EQ(label.Layout().lineCount, 2);
    EXPECT_TRUE(label.Fits());
    label.text = "\U0001F600";
    EXPECT_FALSE(label.Fits());
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(Utf8::Decode("aé牌\U0001F004"), U"aé牌\U0001F004");
    EXPECT_EQ(Utf8::Encode(U"aé牌\U0001F004"), "aé牌\U0001F004");
    // A lone continuation byte, a character cut short, an overlong form, a surrogate and a byte
    // that is never valid. Each gives one replacement character, and the x after it must not be
    // swallowed.
    for (const std::string malformed : {"\x80", "\xe7\x89", "\xc0\xaf", "\xed\xa0\x80", "\xff"}) {
        EXPECT_EQ(Utf8::Decode(malformed + "x"), U"\ufffdx");
        EXPECT_EQ(Utf8::Decode(malformed), U"\ufffd");
    }
}

}  // namespace
}  // namespace engine
