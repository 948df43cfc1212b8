/*
 * Resolves the `style` of a component and the colour names in its fields. `Apply` merges the
 * styles first and replaces names afterwards, so colours that come from a style are replaced too.
 * The document is checked once for stray sections and then just read.
 */
#include "content/templates/Styles.h"

#include <fmt/core.h>

namespace content {
namespace {

constexpr int kMaxStyleDepth = 16;

/// Elsewhere a word such as "gold" may be a text or the name of a node.
bool IsColorField(std::string_view key) {
    // The word may stand anywhere in the key, as in "outlineColor".
    for (const std::string_view word : {"color", "Color", "tint", "Tint", "gradient", "Gradient"}) {
        if (key.find(word) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

Styles::Styles(Value document) : mDocument(std::move(document)) {
    for (const auto& [key, section] : mDocument.AsMap()) {
        if (key != "colors" && key != "styles") section.Fail("expected only \"colors\" and \"styles\"");
    }
}

engine::Value Styles::Apply(const Value& component) const {
    Value fields = WithStyles(component, 0);
    ReplaceColorNames(fields, false);
    return fields;
}

// Styles are merged in the order listed, each with the styles it builds on beneath it, and the
// component's own fields come last. Null fields and `style` itself are dropped at every level.
engine::Value Styles::WithStyles(const Value& fields, int depth) const {
    Value result = Value::Map();
    const Value& names = fields["style"];
    for (const Value& name : names.IsString() ? Value::List(1, names) : names.AsList()) {
        const Value* style = mDocument["styles"].Find(name.AsString());
        if (!style) name.Fail(fmt::format("unknown style \"{}\"", name.AsString()));
        if (depth >= kMaxStyleDepth)
            name.Fail(fmt::format("the style \"{}\" builds on itself", name.AsString()));
        result.Merge(WithStyles(*style, depth + 1));
    }
    result.Merge(fields.AsMap());
    std::erase_if(result.EditMap(),
                  [](const auto& field) { return field.first == "style" || field.second.IsNull(); });
    result.SetOrigin(fields.Origin());
    return result;
}

// `holdsColors` is passed down, so every text below a key such as "gradient" is looked up, through
// lists and maps alike. A text that names no colour stays as written, which lets colour codes
// through.
void Styles::ReplaceColorNames(Value& value, bool holdsColors) const {
    if (value.IsMap()) {
        for (auto& [key, entry] : value.EditMap()) ReplaceColorNames(entry, holdsColors || IsColorField(key));
    } else if (value.IsList()) {
        for (Value& item : value.EditList()) ReplaceColorNames(item, holdsColors);
    } else if (holdsColors && value.IsString()) {
        if (const Value* color = mDocument["colors"].Find(value.AsString())) value = *color;
    }
}

}  // namespace content
