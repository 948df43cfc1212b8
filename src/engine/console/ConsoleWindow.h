/// The console's face: its lines, the commands that match what is typed, and a prompt with history
/// (up, down) and completion (tab).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ImGuiInputTextCallbackData;

namespace engine {

class ConsoleWindow {
public:
    /// Within a Dear ImGui frame; `area` is pixels from the top left.
    void Show(const Rect& area);

private:
    void ShowLines() const;
    void ShowPrompt();
    void OnPromptKey(ImGuiInputTextCallbackData& prompt);

    std::array<char, 256> mTyped{};
    std::vector<std::string> mHistory;
    size_t mRecalled = 0;  // An index into the history; its size for a fresh line.
};

}  // namespace engine
