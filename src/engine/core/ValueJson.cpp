// Value's JSON and CBOR forms.

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value straight from the parser's events.
class TreeBuilder final : public Json::json_sax_t {
public:
    // The finished root, which Add sets once no container is open.
    Value result;

    bool null() override { return Add(Value()); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // JSON's non-negative integers arrive here too. From 9223372036854775808 on they no longer
        // fit int64_t and become doubles, which may round them.
        return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t&) override { throw DataError("unexpected binary data"); }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The null holds the key's place until Add overwrites this last entry with the value that
        // follows.
        mOpen.back().EditMap().emplace_back(std::move(name), Value());
        return true;
    }
    bool parse_error(size_t, const std::string&, const Json::exception& failure) override {
        // Throwing here is what lets Parse ignore the result of sax_parse.
        throw DataError(failure.what());
    }

private:
    // Deeper data is hostile: copying or freeing it would overflow the stack.
    static constexpr size_t kMaxDepth = 128;

    bool Add(Value value) {
        if (mOpen.empty()) {
            result = std::move(value);
        } else if (mOpen.back().IsList()) {
            mOpen.back().Push(std::move(value));
        } else {
            mOpen.back().EditMap().back().second = std::move(value);
        }
        return true;
    }
    bool Open(Value container) {
        // 128 containers may be open at once; the next one throws before it is stored.
        if (mOpen.size() >= kMaxDepth) throw DataError("the data is nested too deeply");
        mOpen.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // The container leaves the stack before Add runs, so that Add finds its parent on top, or
        // no container when this was the root.
        Value finished = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(std::move(finished));
    }

    // The containers still being filled, innermost last. For {"a":[1]} the map is pushed, "a" gets
    // a null, the list is pushed and receives 1; closing the list moves it into "a", and closing
    // the map moves it into the result.
    std::vector<Value> mOpen;
};

Value Parse(std::string_view bytes, Json::input_format_t format) {
    TreeBuilder builder;
    Json::sax_parse(bytes.begin(), bytes.end(), &builder, format);
    return std::move(builder.result);
}

Json Convert(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    // Must precede the IsNumber test, which holds for integers too; otherwise 3 would be written
    // as 3.0.
    if (value.IsInt()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    // Stays null when the value is neither a list nor a map.
    Json json;
    if (value.IsList()) {
        json = Json::array();
        for (const Value& item : value.AsList()) json.push_back(Convert(item));
    } else if (value.IsMap()) {
        json = Json::object();
        for (const auto& [key, item] : value.AsMap()) json[key] = Convert(item);
    }
    return json;
}

}  // namespace

Value Value::FromJson(std::string_view text) {
    return Parse(text, Json::input_format_t::json);
}

Value Value::FromCbor(std::string_view bytes) {
    return Parse(bytes, Json::input_format_t::cbor);
}

std::string Value::ToJson(int indent) const {
    // Bytes that are not valid UTF-8 become the replacement character instead of throwing, so an
    // error message can quote such a text.
    return Convert(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string Value::ToCbor() const {
    std::string bytes;
    Json::to_cbor(Convert(*this), bytes);
    return bytes;
}

}  // namespace engine
