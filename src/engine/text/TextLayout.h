/// Breaks a text into lines and places its characters in a box, in the box's own units and with no
/// regard to the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

void ReadField(const Value& value, TextAlign& out);
void ReadField(const Value& value, VerticalAlign& out);

struct TextRequest {
    std::string text;
    FontPtr font;
    Rect box;  ///< A side of length 0 sets no limit.
    float size = 0.0f;
    float minSize = 0.0f;  ///< How far the type may shrink to fit the box.
    float lineSpacing = 1.0f;
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextRequest&) const = default;
};

struct PlacedCharacter {
    unsigned glyph = 0;
    Vec2 pen{0.0f};  ///< Its left end on the baseline.
    float advance = 0.0f;
    bool visible = false;  ///< False for spaces and line breaks.
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;  ///< One for each character of the text.
    float fontSize = 0.0f;                    ///< After shrinking.
    int lineCount = 0;
    Vec2 size{0.0f};
    Vec2 end{0.0f};  ///< The pen after the last character: where a caret belongs.
    bool overflows = false;
    bool lacksGlyph = false;
};

TextLayout LayOutText(const TextRequest& request);

}  // namespace engine
