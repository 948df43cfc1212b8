// Value's YAML form.

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <cctype>
#include <charconv>

#include "engine/core/Value.h"

namespace engine {
namespace {

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

/// An unquoted scalar is a flag or a number when it looks like one. Codes such as 0012 stay texts.
Value PlainScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (text.empty() || !isDigit(text.back()) || (text.size() > 1 && text[0] == '0' && isDigit(text[1]))) {
        return text;
    }
    if (int64_t integer = 0; ParseWhole(text, integer)) return integer;
    if (double real = 0; ParseWhole(text, real)) return real;
    return text;
}

Value Convert(const YAML::Node& node, std::string_view fileName, int depth) {
    constexpr int kMaxDepth = 128;  // An alias can contain itself.
    const std::string origin = fmt::format("{}:{}", fileName, node.Mark().line + 1);
    if (depth > kMaxDepth) throw DataError(origin + ": the data is nested too deeply");

    Value value;
    if (node.IsScalar()) {
        value = node.Tag() == "?" ? PlainScalar(node.Scalar()) : Value(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.Push(Convert(item, fileName, depth + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            Value item = Convert(entry.second, fileName, depth + 1);
            const std::string& key = entry.first.Scalar();
            if (value.Find(key)) item.Fail(fmt::format("\"{}\" is given twice", key));
            value.EditMap().emplace_back(key, std::move(item));
        }
    }
    value.SetOrigin(origin);
    return value;
}

}  // namespace

Value Value::FromYaml(std::string_view text, std::string_view fileName) {
    try {
        return Convert(YAML::Load(std::string(text)), fileName, 0);
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
}

}  // namespace engine
