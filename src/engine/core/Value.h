/// A tree of plain data, read from and written to JSON, YAML and CBOR, so that no other header needs
/// those libraries. Maps keep their keys in order.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Malformed data, or data of another shape than the reader expects.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(bool flag);
    Value(int64_t number);
    Value(double number);
    template <std::integral T>
    Value(T number) : Value(static_cast<int64_t>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// The parsers throw `DataError`. YAML values remember "`fileName`:line" as their origin.
    static Value FromJson(std::string_view text);
    static Value FromYaml(std::string_view text, std::string_view fileName);
    static Value FromCbor(std::string_view bytes);
    /// One line when `indent` is negative.
    std::string ToJson(int indent = -1) const;
    std::string ToCbor() const;

    bool IsNull() const { return mData.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(mData); }
    bool IsInt() const { return std::holds_alternative<int64_t>(mData); }
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(mData); }
    bool IsString() const { return std::holds_alternative<std::string>(mData); }
    bool IsList() const { return std::holds_alternative<List>(mData); }
    bool IsMap() const { return std::holds_alternative<Map>(mData); }

    /// These throw `DataError` for a value of another kind. Null reads as an empty list or map.
    bool AsBool() const;
    int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;
    /// For editing; a null value becomes an empty list or map.
    List& EditList();
    Map& EditMap();

    /// The entry of a map; none (`Find`) or a null value (`[]`) when it is absent or this is no map.
    const Value* Find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    /// Adds or replaces an entry and returns it.
    Value& Set(std::string_view key, Value value);
    bool Erase(std::string_view key);
    void Push(Value value);
    /// Lays `other` over this value: maps merge key by key, anything else is replaced.
    void Merge(const Value& other);

    /// Where the value was written, for error messages; empty when unknown.
    const std::string& Origin() const { return mOrigin; }
    void SetOrigin(std::string origin) { mOrigin = std::move(origin); }
    /// Throws a `DataError` that names the origin.
    [[noreturn]] void Fail(std::string_view reason) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> mData;
    std::string mOrigin;
};

}  // namespace engine
