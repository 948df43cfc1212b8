/// One line of editable UTF-8 text. A tap starts the editing; Enter or a press elsewhere ends it.
#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/reactive/Subject.h"

namespace engine {

class Graphic;
class Text;

class InputField final : public TapHandler {
public:
    Ref<engine::Text> label;       ///< Shows the text.
    Ref<SceneObject> placeholder;  ///< Optional; shown while the text is empty.
    int characterLimit = 0;        ///< Typing stops at this many characters; 0 is no limit.

    Subject<std::string> onValueChanged;
    Subject<std::string> onEndEdit;

    void Bind(Fields& fields) override;

    const std::string& Text() const { return mText; }
    /// Malformed bytes and control characters are dropped, and the rest is cut to the limit.
    void SetText(std::string_view text);

    /// Starts editing with the caret at the end.
    void Activate();
    void Deactivate();
    bool IsFocused() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { Deactivate(); }
    void OnTap(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(EditKey key) override;
    void OnFocusLost() override;

private:
    void Store(std::u32string characters, size_t caret);
    void Show();
    size_t RoomBeside(size_t length) const;
    Vec2 CaretPlace(size_t index) const;

    std::u32string mCharacters;
    std::string mText;
    size_t mCaret = 0;  // Characters before it.
    float mBlinkTime = 0.0f;
    Ref<Graphic> mCaretBar;
};

}  // namespace engine
