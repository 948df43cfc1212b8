/// Keys, passwords, ids, addresses and stand-in behaviour, read from YAML files.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine::Settings {

/// Lays the file over what is already loaded. Throws `DataError` when it is unreadable or malformed,
/// or gives an entry a value of another kind than it had.
void Load(const std::string& path);
/// The entry at a dotted path such as "save.sensitivePassword"; a null value when absent.
const Value& Find(std::string_view path);
/// The same, but an absent entry throws `DataError`.
const Value& Get(std::string_view path);
const std::string& Text(std::string_view path);
void Set(std::string_view path, Value value);

}  // namespace engine::Settings
