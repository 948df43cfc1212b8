/*
 * Turns typed text, edit keys and taps into changes of one line, held as decoded characters with a
 * UTF-8 copy for readers and a caret counted in characters. Edits and caret moves go through
 * Store, which renews the copy, restarts the blink and calls Show before it tells listeners. Show
 * passes the state on to the label, the placeholder and the caret bar that Awake creates under the
 * label. Focus is held by the EventSystem and asked for each time.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1.0f;  // Seconds.
constexpr float kCaretWidth = 4.0f;
constexpr float kCaretHeight = 1.1f;  // Ems, as is the rise of its centre above the baseline.
constexpr float kCaretRise = 0.36f;

/// The characters that belong on one line of text, at most `room` of them.
std::u32string Printable(std::string_view text, size_t room) {
    constexpr char32_t kMalformed = U'\uFFFD';
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters,
                  [](char32_t c) { return c < U' ' || (c >= 0x7F && c <= 0x9F) || c == kMalformed; });
    // Cut after the filtering, so that dropped characters use up none of the room.
    return characters.substr(0, room);
}

}  // namespace

void InputField::Bind(Fields& fields) {
    fields(FIELD(label));
    fields.Optional(FIELD(placeholder));
    fields(FIELD(characterLimit));
}

void InputField::Awake() {
    TapHandler::Awake();
    label->wrap = false;
    mCaretBar = &SceneObject::Create("caret", &label->transform()).AddComponent<Image>();
    mCaretBar->object().layer = label->object().layer;
    Show();
}

size_t InputField::RoomBeside(size_t length) const {
    if (characterLimit <= 0) return std::u32string::npos;
    // The larger of the two keeps the unsigned subtraction from wrapping: a limit of 10 with 7
    // present leaves 3, and a limit of 5 with 7 present leaves 7 - 7 = 0.
    return std::max<size_t>(characterLimit, length) - length;
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = Printable(text, RoomBeside(0));
    const size_t end = characters.size();
    Store(std::move(characters), end);
}

void InputField::Activate() {
    if (!IsRunning()) return;
    EventSystem::Instance().SetFocus(this);
    // Follows SetFocus, because Show draws the caret only for the focused field. The characters
    // are unchanged, so onValueChanged stays silent.
    Store(mCharacters, mCharacters.size());
}

void InputField::Deactivate() {
    // The check keeps a field that is being disabled from taking the focus away from another one.
    if (IsFocused()) EventSystem::Instance().SetFocus(nullptr);
}

bool InputField::IsFocused() const {
    return EventSystem::Instance().Focus() == this;
}

void InputField::OnFocusLost() {
    Show();
    // A copy, because a listener may set the text.
    onEndEdit.Emit(std::string(mText));
}

void InputField::OnTap(const PointerEvent& event) {
    if (!IsFocused()) return Activate();
    const float x = label->transform().LocalToWorld().Inverse().Apply(event.world).x;
    size_t nearest = 0;
    // Runs up to and including the size, which is the place after the last character. With places
    // at 0, 10 and 20, a tap at 13 picks index 1.
    for (size_t index = 1; index <= mCharacters.size(); ++index) {
        if (std::abs(CaretPlace(index).x - x) < std::abs(CaretPlace(nearest).x - x)) nearest = index;
    }
    Store(mCharacters, nearest);
}

void InputField::OnText(std::string_view text) {
    const std::u32string typed = Printable(text, RoomBeside(mCharacters.size()));
    // With "ac", the caret at 1 and "b" typed, this stores "abc" with the caret at 2.
    Store(std::u32string(mCharacters).insert(mCaret, typed), mCaret + typed.size());
}

void InputField::OnKey(EditKey key) {
    std::u32string characters = mCharacters;
    // At the start of the text this equals the caret, so Backspace erases nothing and Left stays
    // put.
    const size_t previous = mCaret > 0 ? mCaret - 1 : 0;
    switch (key) {
        case EditKey::Backspace: return Store(characters.erase(previous, mCaret - previous), previous);
        case EditKey::Delete: return Store(characters.erase(mCaret, 1), mCaret);
        case EditKey::Left: return Store(characters, previous);
        case EditKey::Right: return Store(characters, std::min(mCaret + 1, characters.size()));
        case EditKey::Home: return Store(characters, 0);
        case EditKey::End: return Store(characters, characters.size());
        case EditKey::Enter: return Deactivate();
    }
}

// `caret` must not exceed the number of characters, as later edits insert and erase at it.
// Listeners are told last, so one that calls SetText finds the field in a consistent state.
void InputField::Store(std::u32string characters, size_t caret) {
    const bool changed = characters != mCharacters;
    mCharacters = std::move(characters);
    mText = Utf8::Encode(mCharacters);
    mCaret = caret;
    mBlinkTime = 0.0f;
    Show();
    if (changed) onValueChanged.Emit(std::string(mText));
}

void InputField::LateUpdate() {
    if (!IsFocused()) return;
    mBlinkTime = std::fmod(mBlinkTime + Time::Delta(), kBlinkPeriod);
    Show();
}

void InputField::Show() {
    label->text = mText;
    if (placeholder) placeholder->SetActive(mText.empty() && !IsFocused());
    // There is no bar until Awake has run, yet the text may be set before that.
    if (!mCaretBar) return;
    mCaretBar->SetEnabled(IsFocused() && mBlinkTime < kBlinkPeriod / 2.0f);
    if (!IsFocused()) return;
    const float em = label->Layout().fontSize;
    mCaretBar->color = label->color;
    mCaretBar->transform().SetSize({kCaretWidth, em * kCaretHeight});
    // The bar is a child of the label, so pen positions serve as its local ones. At an em of 40 it
    // is 44 high and centred 14.4 above the baseline.
    mCaretBar->transform().SetLocalPosition({CaretPlace(mCaret) + Vec2(0.0f, em * kCaretRise), 0.0f});
}

Vec2 InputField::CaretPlace(size_t index) const {
    const TextLayout& layout = label->Layout();
    return index < layout.characters.size() ? layout.characters[index].pen : layout.end;
}

}  // namespace engine
