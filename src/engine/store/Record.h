/// Turns saved values into trees of plain data and back. Numbers, flags, enumerations, texts, vectors,
/// optionals and maps keyed by text or int work as they are; a record names its stored fields once:
///
///     struct Profile {
///         std::string nickName;
///         int avatarIndex = 1;
///
///         void Describe(RecordFields& field) {
///             field("nickName", nickName);
///             field("avatarIndex", avatarIndex);
///         }
///     };
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

template <class T>
Value ToValue(const T& source);
/// Throws `DataError` for a value of the wrong kind or out of range. A record keeps the fields that the
/// value lacks; lists and maps are replaced.
template <class T>
void FromValue(const Value& value, T& target);

class RecordFields {
public:
    static RecordFields Reading(const Value& source) { return {&source, nullptr}; }
    static RecordFields Writing(Value& target) { return {nullptr, &target}; }

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (mTarget) {
            mTarget->Set(name, ToValue(field));
        } else if (const Value* stored = mSource->Find(name)) {
            FromValue(*stored, field);
        }
    }

private:
    RecordFields(const Value* source, Value* target) : mSource(source), mTarget(target) {}

    const Value* mSource;
    Value* mTarget;
};

template <class T>
concept SavedRecord = requires(T record, RecordFields fields) {
    record.Describe(fields);
};
template <class T>
concept SavedMap = requires {
    typename T::mapped_type;
};
template <class T>
concept SavedOptional = std::same_as<T, std::optional<typename T::value_type>>;

/// The keys of a stored map are always texts.
namespace MapKey {
std::string Write(int key);
std::string Write(const std::string& key);
void Read(const std::string& text, int& key);
void Read(const std::string& text, std::string& key);
}  // namespace MapKey

template <class T>
Value ToValue(const T& source) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(source);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
        return source;
    } else if constexpr (SavedOptional<T>) {
        return source ? ToValue(*source) : Value();
    } else if constexpr (SavedRecord<T>) {
        Value record = Value::Map();
        RecordFields fields = RecordFields::Writing(record);
        const_cast<T&>(source).Describe(fields);  // Writing only looks at the fields.
        return record;
    } else if constexpr (SavedMap<T>) {
        Value::Map map;
        for (const auto& [key, item] : source) map.emplace_back(MapKey::Write(key), ToValue(item));
        return map;
    } else {
        Value::List list;
        for (const auto& item : source) list.push_back(ToValue(item));
        return list;
    }
}

template <class T>
void FromValue(const Value& value, T& target) {
    if constexpr (std::is_same_v<T, bool>) {
        target = value.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(value.AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(value.AsInt64())) value.Fail("number out of range");
        target = static_cast<T>(value.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(value.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = value.IsNull() ? std::string() : value.AsString();
    } else if constexpr (SavedOptional<T>) {
        value.IsNull() ? target.reset() : FromValue(value, target.emplace());
    } else if constexpr (SavedRecord<T>) {
        if (!value.IsMap()) value.Fail("expected a record");
        RecordFields fields = RecordFields::Reading(value);
        target.Describe(fields);
    } else if constexpr (SavedMap<T>) {
        target.clear();
        for (const auto& [text, item] : value.AsMap()) {
            typename T::key_type key{};
            MapKey::Read(text, key);
            FromValue(item, target[key]);
        }
    } else {
        target.clear();
        for (const Value& item : value.AsList()) FromValue(item, target.emplace_back());
    }
}

}  // namespace engine
