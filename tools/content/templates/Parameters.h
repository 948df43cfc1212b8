/// The values that `$name` stands for at one place in a template.
#pragma once

#include <map>
#include <optional>

#include "engine/core/Value.h"

namespace content {

class Parameters {
public:
    using Value = engine::Value;

    bool Has(const std::string& name) const { return mValues.contains(name); }
    /// Adds or replaces every entry of a map.
    void SetAll(const Value& map);

    /// A copy with `$name` and `${name}` replaced, in values and in keys. An entry or item that is a
    /// parameter without a value is left out. Throws `DataError` for an unknown parameter.
    Value Substitute(const Value& value) const;
    /// Like `Substitute`, but none when the value itself is a parameter without a value.
    std::optional<Value> Resolve(const Value& value) const;

private:
    const Value& Lookup(const std::string& name, const Value& place) const;
    std::string Interpolate(std::string text, const Value& place) const;
    std::string SubstituteKey(const std::string& key, const Value& place) const;

    std::map<std::string, Value> mValues;
};

}  // namespace content
