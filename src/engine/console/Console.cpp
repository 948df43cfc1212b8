/*
 * Turns a typed line into a call of a registered command and keeps the lines to be shown.
 * `Execute` echoes the line, then `Run` splits it into words, finds the command by its lower-case
 * name and calls it; the wrapper made on registration turns each word into a parameter through the
 * `Parse` functions. Failures travel as exceptions up to `Execute`, which makes them a result.
 * Nothing here takes a lock, so calls must come from one thread at a time.
 */
#include "engine/console/Console.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Problems.h"

namespace engine {

namespace {

constexpr size_t kMaxLines = 500;
constexpr Color kEchoColor{0.6f, 0.8f, 1.0f};

/// A fault of the typed line, as opposed to one of the command.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

// `std::quoted` reads a plain word up to white space and a quoted one up to its closing quote,
// with a backslash as escape: `Say "a b" c` gives three words.
std::vector<std::string> SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// The whole word must be used up, so `12x` fails although its first two characters parse.
template <class Number>
bool ParseWhole(const std::string& word, Number& number) {
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    return error == std::errc() && stop == end;
}

Color MarkupColor(std::string_view text) {
    constexpr std::string_view kTag = "<color=";
    constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"yellow>", Console::kWarningColor}, {"red>", Console::kErrorColor}, {"green>", {0.4f, 1.0f, 0.5f}}};
    const size_t at = text.find(kTag);
    for (const auto& [name, color] : kNamed) {
        if (at != std::string_view::npos && text.substr(at + kTag.size()).starts_with(name)) return color;
    }
    return kWhite;
}

std::string WithoutMarkup(std::string_view text) {
    constexpr std::string_view kTags[] = {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>"};
    std::string plain;
    // A tag is dropped up to its `>`; one that is never closed stays as text, character by
    // character. `<b>Hi</b>` leaves `Hi`.
    while (!text.empty()) {
        const bool tag = std::any_of(std::begin(kTags), std::end(kTags),
                                     [&](std::string_view start) { return text.starts_with(start); });
        const size_t close = tag ? text.find('>') : std::string_view::npos;
        if (close == std::string_view::npos) plain += text.front();
        text.remove_prefix(close == std::string_view::npos ? 1 : close + 1);
    }
    return plain;
}

}  // namespace

Console& Console::Instance() {
    static Console console;
    return console;
}

Console::Result Console::Execute(std::string_view line) {
    Append(fmt::format("> {}", line), kEchoColor);
    mOutput.clear();
    try {
        Run(line);
        return {true, mOutput};
    } catch (const std::exception& failure) {
        // Only faults of the command itself go to `Problems`; a mistyped line is just shown to
        // whoever typed it.
        if (!dynamic_cast<const UsageError*>(&failure)) Problems::Report(failure.what());
        Append(failure.what(), kErrorColor);
        return {false, failure.what()};
    }
}

void Console::Run(std::string_view line) {
    Words words = SplitWords(line);
    if (words.empty()) throw UsageError("No command given");
    const auto found = mCommands.find(LowerCase(words.front()));
    if (found == mCommands.end()) throw UsageError("Unknown command: " + words.front());
    const Command command = found->second;  // It may register others, or itself anew.
    // Without the name, the words match the parameters one to one, and the count check keeps
    // `Call` from indexing past them.
    words.erase(words.begin());
    if (words.size() != command.argumentCount) throw UsageError("Usage: " + command.usage);
    command.run(words);
}

std::vector<std::string> Console::Usages(std::string_view prefix) const {
    const std::string start = LowerCase(prefix);
    std::vector<std::string> usages;
    for (const auto& [name, command] : mCommands) {
        if (name.starts_with(start)) usages.push_back(command.usage);
    }
    return usages;
}

void Console::Write(std::string_view text) {
    if (!mOutput.empty()) mOutput += '\n';
    mOutput += text;
    Append(WithoutMarkup(text), MarkupColor(text));
}

void Console::Append(std::string_view text, Color color) {
    if (mLines.size() == kMaxLines) mLines.erase(mLines.begin());
    mLines.push_back({std::string(text), color});
}

void Console::Add(std::string_view name, Command command) {
    // A name registered again, in whatever case, replaces the earlier command.
    mCommands[LowerCase(name)] = std::move(command);
}

bool Console::ParseBool(const std::string& word) {
    const std::string lower = LowerCase(word);
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    throw UsageError(fmt::format("\"{}\" is neither true nor false", word));
}

int64_t Console::ParseInteger(const std::string& word, int64_t min, uint64_t max) {
    int64_t number = 0;
    // `std::cmp_greater` compares by value across signs; a plain `>` would turn -1 into a huge
    // unsigned number and refuse it for a signed parameter. For an 8-bit unsigned one, 256 is
    // refused here before the cast could wrap it to 0.
    if (!ParseWhole(word, number) || number < min || std::cmp_greater(number, max)) {
        throw UsageError(fmt::format("\"{}\" is not a whole number from {} to {}", word, min, max));
    }
    return number;
}

double Console::ParseNumber(const std::string& word) {
    double number = 0.0;
    // `std::from_chars` also accepts `inf` and `nan`, which are refused here.
    if (!ParseWhole(word, number) || !std::isfinite(number)) {
        throw UsageError(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

}  // namespace engine
