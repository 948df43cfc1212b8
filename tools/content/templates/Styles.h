/// The shared styles and named colours, and their use in the components of a template.
#pragma once

#include "engine/core/Value.h"

namespace content {

class Styles {
public:
    using Value = engine::Value;

    /// `document` has the maps `colors` and `styles`.
    explicit Styles(Value document);

    /// The component's fields laid over those of its `style`, with colour names replaced. Throws
    /// `DataError` for an unknown style.
    Value Apply(const Value& component) const;

private:
    Value WithStyles(const Value& fields, int depth) const;
    void ReplaceColorNames(Value& value, bool holdsColors) const;

    Value mDocument;
};

}  // namespace content
