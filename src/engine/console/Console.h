/// The developer console: named commands with typed arguments, and the lines they write. It works
/// without its window, which `DebugGui` draws while it is open.
///
///     Console::Instance().Register("AddCoins", &Cheats::AddCoins);  // void AddCoins(int)
///     Console::Instance().Execute("AddCoins 500");
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DrawnScene.h"

namespace engine {

class Console {
public:
    struct Line {
        std::string text;
        Color color;
    };

    struct Result {
        bool ok = true;
        std::string output;  ///< What the command wrote, as it wrote it; or why it failed.
    };

    static constexpr Color kWarningColor{1.0f, 0.9f, 0.3f};
    static constexpr Color kErrorColor{1.0f, 0.45f, 0.4f};

    static Console& Instance();

    /// Takes a function or lambda whose parameters are integers, floats, bools or strings.
    template <class Callable>
    void Register(std::string name, Callable callable) {
        RegisterTyped(std::move(name), std::function(std::move(callable)));
    }

    /// Runs "Name argument ...". Names ignore case, and double quotes keep an argument's spaces. An
    /// unknown name, a wrong argument or an exception fails the result.
    Result Execute(std::string_view line);
    /// "Name int string" for each command that starts with `prefix`.
    std::vector<std::string> Usages(std::string_view prefix = {}) const;

    /// Shown without its markup tags, in the colour of its first `<color=...>`.
    void Write(std::string_view text);
    /// Shown as it is, and no part of a command's output: for the engine log.
    void Append(std::string_view text, Color color);
    /// The latest lines, oldest first.
    const std::vector<Line>& Lines() const { return mLines; }

    bool IsOpen() const { return mOpen; }
    void Toggle() {
        mOpen = !mOpen;
        DrawnScene::Changed();  // It is drawn over the scene.
    }

private:
    using Words = std::vector<std::string>;
    struct Command {
        std::string usage;
        size_t argumentCount = 0;
        std::function<void(const Words&)> run;
    };

    template <class Return, class... Args>
    void RegisterTyped(std::string name, std::function<Return(Args...)> function) {
        std::string usage = name;
        ((usage += TypeLabel<std::remove_cvref_t<Args>>()), ...);
        auto run = [function = std::move(function)](const Words& words) {
            Call(function, words, std::index_sequence_for<Args...>());
        };
        Add(name, {std::move(usage), sizeof...(Args), std::move(run)});
    }

    template <class Return, class... Args, size_t... Index>
    static void Call(const std::function<Return(Args...)>& function, [[maybe_unused]] const Words& words,
                     std::index_sequence<Index...>) {
        function(Parse<std::remove_cvref_t<Args>>(words[Index])...);
    }

    template <class T>
    static constexpr const char* TypeLabel() {
        if (std::same_as<T, bool>) return " bool";
        if (std::integral<T>) return " int";
        return std::floating_point<T> ? " float" : " string";
    }

    template <class T>
    static T Parse(const std::string& word) {
        if constexpr (std::same_as<T, bool>) {
            return ParseBool(word);
        } else if constexpr (std::integral<T>) {
            using Limits = std::numeric_limits<T>;
            return static_cast<T>(ParseInteger(word, Limits::min(), Limits::max()));
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(ParseNumber(word));
        } else {
            return T(word);
        }
    }

    static bool ParseBool(const std::string& word);
    static int64_t ParseInteger(const std::string& word, int64_t min, uint64_t max);
    static double ParseNumber(const std::string& word);
    void Add(std::string_view name, Command command);
    void Run(std::string_view line);

    std::map<std::string, Command> mCommands;  // By lower-case name.
    std::vector<Line> mLines;
    std::string mOutput;  // Of the running command.
    bool mOpen = false;
};

}  // namespace engine
