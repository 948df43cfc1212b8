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

/// Turns a parsed document into values. Aliases share their nodes in the document but not in the values, so
/// a few lines of nested aliases can stand for more data than any memory holds: the values may hold no more
/// than a fixed multiple of the text, counted in nodes and the bytes of their texts.
class Converter {
public:
    Converter(std::string_view text, std::string_view fileName)
        : mFileName(fileName), mBudget(kExpansion * static_cast<int64_t>(text.size()) + kLeeway) {}

    Value Convert(const YAML::Node& node, int depth) {
        constexpr int kMaxDepth = 128;  // An alias can contain itself.
        const std::string origin = fmt::format("{}:{}", mFileName, node.Mark().line + 1);
        if (depth > kMaxDepth) throw DataError(origin + ": the data is nested too deeply");
        Spend(1 + (node.IsScalar() ? std::ssize(node.Scalar()) : 0), origin);

        Value value;
        if (node.IsScalar()) {
            value = node.Tag() == "?" ? PlainScalar(node.Scalar()) : Value(node.Scalar());
        } else if (node.IsSequence()) {
            value = Value::List();
            for (const YAML::Node& item : node) value.Push(Convert(item, depth + 1));
        } else if (node.IsMap()) {
            value = Value::Map();
            for (const auto& entry : node) {
                const std::string& key = entry.first.Scalar();
                Spend(std::ssize(key), origin);
                Value item = Convert(entry.second, depth + 1);
                if (value.Find(key)) item.Fail(fmt::format("\"{}\" is given twice", key));
                value.EditMap().emplace_back(key, std::move(item));
            }
        }
        value.SetOrigin(origin);
        return value;
    }

private:
    static constexpr int64_t kExpansion = 16;
    static constexpr int64_t kLeeway = 64 * 1024;

    void Spend(int64_t amount, const std::string& origin) {
        mBudget -= amount;
        if (mBudget < 0) throw DataError(origin + ": its aliases expand to too much data");
    }

    std::string_view mFileName;
    int64_t mBudget;
};

}  // namespace

Value Value::FromYaml(std::string_view text, std::string_view fileName) {
    try {
        return Converter(text, fileName).Convert(YAML::Load(std::string(text)), 0);
    } catch (const YAML::Exception& failure) {
        throw DataError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
}

}  // namespace engine
