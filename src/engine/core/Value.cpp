/*
 * Implements a tree of variants whose readers check the kind and throw a DataError that names the
 * value's origin. Lists and maps are vectors of further values, and a key is searched from front
 * to back. Reading an absent key, or a null as a container, yields a shared constant, while the
 * editing calls turn a null into a container in place. References into a container last only until
 * it grows, shrinks or is replaced.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// One lasting null lets operator[] return a reference for an absent key, so a chain such as
// a["x"]["y"] needs no checks between its steps.
const Value& Null() {
    static const Value null;
    return null;
}

[[noreturn]] void Expected(const Value& value, std::string_view kind) {
    constexpr size_t kQuotedLength = 60;
    value.Fail(fmt::format("expected {}, found {}", kind, value.ToJson().substr(0, kQuotedLength)));
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : mData(flag) {}
Value::Value(int64_t number) : mData(number) {}
Value::Value(double number) : mData(number) {}
// Without this overload a string literal would become a bool, a conversion the language prefers to
// building a string_view.
Value::Value(const char* text) : mData(std::string(text)) {}
Value::Value(std::string_view text) : mData(std::string(text)) {}
Value::Value(std::string text) : mData(std::move(text)) {}
Value::Value(List list) : mData(std::move(list)) {}
Value::Value(Map map) : mData(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments go through a temporary, since the source may be a part of this value.
Value& Value::operator=(const Value& other) {
    if (this != &other) *this = Value(other);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    Value taken(std::move(other));
    mData = std::move(taken.mData);
    mOrigin = std::move(taken.mOrigin);
    return *this;
}

bool Value::AsBool() const {
    if (!IsBool()) Expected(*this, "true or false");
    return std::get<bool>(mData);
}

int64_t Value::AsInt64() const {
    if (IsInt()) return std::get<int64_t>(mData);
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    const auto* real = std::get_if<double>(&mData);
    // 3.0 passes as 3 while 3.5 fails. NaN fails because it is unequal to itself, and infinity
    // because it exceeds the limit.
    if (!real || std::trunc(*real) != *real || std::abs(*real) > kExactLimit) Expected(*this, "an integer");
    return static_cast<int64_t>(*real);
}

int Value::AsInt() const {
    const int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Expected(*this, "a 32-bit integer");
    return static_cast<int>(number);
}

double Value::AsDouble() const {
    if (!IsNumber()) Expected(*this, "a number");
    return IsInt() ? static_cast<double>(std::get<int64_t>(mData)) : std::get<double>(mData);
}

float Value::AsFloat() const {
    const double number = AsDouble();
    // The test is negated so that NaN, for which the comparison is false, is refused too.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Expected(*this, "a finite number");
    return static_cast<float>(number);
}

const std::string& Value::AsString() const {
    if (!IsString()) Expected(*this, "a text");
    return std::get<std::string>(mData);
}

const Value::List& Value::AsList() const {
    static const List empty;
    if (IsNull()) return empty;
    if (!IsList()) Expected(*this, "a list");
    return std::get<List>(mData);
}

const Value::Map& Value::AsMap() const {
    static const Map empty;
    if (IsNull()) return empty;
    if (!IsMap()) Expected(*this, "a map");
    return std::get<Map>(mData);
}

Value::List& Value::EditList() {
    if (IsNull()) mData = List();
    if (!IsList()) Expected(*this, "a list");
    return std::get<List>(mData);
}

Value::Map& Value::EditMap() {
    if (IsNull()) mData = Map();
    if (!IsMap()) Expected(*this, "a map");
    return std::get<Map>(mData);
}

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const auto& [name, value] : AsMap()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : Null();
}

Value& Value::Set(std::string_view key, Value value) {
    Map& map = EditMap();
    for (auto& [name, existing] : map) {
        if (name == key) return existing = std::move(value);
    }
    return map.emplace_back(key, std::move(value)).second;
}

bool Value::Erase(std::string_view key) {
    // IsMap comes first because EditMap would turn a null into a map and throw for the other
    // kinds.
    return IsMap() && std::erase_if(EditMap(), [&](const auto& entry) { return entry.first == key; }) > 0;
}

void Value::Push(Value value) {
    EditList().push_back(std::move(value));
}

// Laying {b: {d: 3}} over {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}.
void Value::Merge(const Value& other) {
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    for (const auto& [key, value] : other.AsMap()) {
        // For a new key this copy is null, so the nested call replaces it whole.
        Value merged = (*this)[key];
        merged.Merge(value);
        Set(key, std::move(merged));
    }
}

void Value::Fail(std::string_view reason) const {
    throw DataError(mOrigin.empty() ? std::string(reason) : fmt::format("{}: {}", mOrigin, reason));
}

bool Value::operator==(const Value& other) const {
    // Origins do not count, at any depth. The integer 1 differs from the real 1.0, and so do maps
    // whose entries stand in another order.
    return mData == other.mData;
}

}  // namespace engine
