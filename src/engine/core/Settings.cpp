/*
 * Keeps one process-wide tree of settings, built up by files and by Set and looked up by dotted
 * paths. Load parses a file, checks it against the tree and only then merges it, so a rejected
 * file changes nothing. The lookups hand out references into that tree, which a later Load or Set
 * can invalidate.
 */
#include "engine/core/Settings.h"

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace engine::Settings {
namespace {

Value gRoot = Value::Map();

/// Catches a mistyped entry when the file is loaded, not when some feature first reads it.
void CheckKinds(const Value& present, const Value& given, std::string_view name) {
    if (present.IsMap() && given.IsMap()) {
        for (const auto& [key, value] : given.AsMap()) CheckKinds(present[key], value, key);
        return;
    }
    const auto sameKind = [&](auto... isKind) { return (((present.*isKind)() && (given.*isKind)()) || ...); };
    // An entry not yet present accepts any kind, and 5 may replace 0.5 since both are numbers. A
    // null over an existing entry is refused.
    if (!present.IsNull() && !sameKind(&Value::IsBool, &Value::IsNumber, &Value::IsString, &Value::IsList)) {
        given.Fail(fmt::format("the setting \"{}\" has a value of the wrong kind", name));
    }
}

}  // namespace

void Load(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw DataError(path + ": the settings file cannot be read");
    const Value given = Value::FromYaml(*text, path);
    if (given.IsNull()) return;
    if (!given.IsMap()) given.Fail("expected a map of settings");
    CheckKinds(gRoot, given, "");
    gRoot.Merge(given);
}

const Value& Find(std::string_view path) {
    const Value* node = &gRoot;
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        node = &(*node)[path.substr(0, dot)];
        path.remove_prefix(dot + 1);
    }
    return (*node)[path];
}

const Value& Get(std::string_view path) {
    const Value& value = Find(path);
    if (value.IsNull()) throw DataError(fmt::format("the setting \"{}\" is missing", path));
    return value;
}

const std::string& Text(std::string_view path) {
    return Get(path).AsString();
}

void Set(std::string_view path, Value value) {
    Value* node = &gRoot;
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        const std::string_view key = path.substr(0, dot);
        // Storing a copy of the entry, or a null when it is absent, yields an editable reference.
        // The next Set turns such a null into a map, but throws when it meets a text or a number.
        node = &node->Set(key, (*node)[key]);
        path.remove_prefix(dot + 1);
    }
    node->Set(path, std::move(value));
}

}  // namespace engine::Settings
