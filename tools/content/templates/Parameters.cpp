/*
 * Replaces parameters throughout a tree of values. `SetAll` fills the map, a later call winning
 * over an earlier one, and `Resolve` then walks lists and maps recursively. A string that is one
 * whole parameter takes the given value with its type, while any other string, and each key, goes
 * through text substitution. Every name passes through `Lookup`, which fails at the place in the
 * template that used it.
 */
#include "content/templates/Parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace content {
namespace {

/// "$name", but not a price such as "$4".
bool IsWholeParameter(const std::string& text) {
    // The parameter is `unsigned char` because `std::isalnum` is undefined for negative values,
    // which UTF-8 bytes can be. "$a-b" is no whole parameter, and as `Interpolate` looks just for
    // "${", it stays plain text.
    const auto isWordLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
           std::all_of(text.begin() + 1, text.end(), isWordLetter);
}

}  // namespace

void Parameters::SetAll(const Value& map) {
    for (const auto& [name, value] : map.AsMap()) mValues[name] = value;
}

engine::Value Parameters::Substitute(const Value& value) const {
    return Resolve(value).value_or(Value());
}

// None comes back just for a whole parameter whose value is null. A null written out in the
// template is returned as a value, so its key survives and can still cancel something inherited.
std::optional<engine::Value> Parameters::Resolve(const Value& value) const {
    Value result;
    if (value.IsString() && IsWholeParameter(value.AsString())) {
        // It keeps its own origin, so that an error names the place where the value was written.
        const Value& given = Lookup(value.AsString().substr(1), value);
        return given.IsNull() ? std::nullopt : std::optional(given);
    } else if (value.IsString()) {
        result = Interpolate(value.AsString(), value);
    } else if (value.IsList()) {
        Value::List& items = result.EditList();
        for (const Value& item : value.AsList()) {
            if (auto resolved = Resolve(item)) items.push_back(std::move(*resolved));
        }
    } else if (value.IsMap()) {
        result = Value::Map();
        for (const auto& [key, entry] : value.AsMap()) {
            if (auto resolved = Resolve(entry)) result.Set(SubstituteKey(key, entry), std::move(*resolved));
        }
    } else {
        result = value;
    }
    result.SetOrigin(value.Origin());
    return result;
}

const engine::Value& Parameters::Lookup(const std::string& name, const Value& place) const {
    const auto found = mValues.find(name);
    if (found == mValues.end()) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return found->second;
}

std::string Parameters::Interpolate(std::string text, const Value& place) const {
    // With a = "12", "x${a}y" has `start` 1 and `end` 4, becomes "x12y", and the search goes on at
    // 3. Skipping the inserted words keeps a "${" inside a value from being expanded again.
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) place.Fail("\"${\" is not closed");
        const Value& given = Lookup(text.substr(start + 2, end - start - 2), place);
        const std::string words = given.IsString() ? given.AsString() : given.IsNull() ? "" : given.ToJson();
        text.replace(start, end + 1 - start, words);
        start += words.size();
    }
    return text;
}

// Keys are plain strings without an origin, so an error is placed at the entry's value.
std::string Parameters::SubstituteKey(const std::string& key, const Value& place) const {
    return IsWholeParameter(key) ? Lookup(key.substr(1), place).AsString() : Interpolate(key, place);
}

}  // namespace content
