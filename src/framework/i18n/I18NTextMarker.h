/// Tells `I18N::Apply` which text a label shows. Templates write `Text: {key: UI_X}`, or for a number that
/// is grouped by the language `Text: {amount: "+1000"}`.
#pragma once

#include "engine/scene/Fields.h"
#include "framework/core/Namespaces.h"

namespace TileGame::Scripts {

class I18NTextMarker final : public Component {
public:
    std::string i18nCode;  ///< Empty: the label keeps its text.
    std::string amount;    ///< A whole number, perhaps signed, shown in place of a key's text.
    bool ignore = false;   ///< Switches the label's material even without a key.

    void Bind(Fields& fields) override {
        fields("key", i18nCode);
        fields(FIELD(amount));
        fields(FIELD(ignore));
    }
};

/// Only records a key; nothing applies it.
class I18NText final : public Component {
public:
    std::string i18nCode;

    void Bind(Fields& fields) override { fields("key", i18nCode); }
};

}  // namespace TileGame::Scripts
