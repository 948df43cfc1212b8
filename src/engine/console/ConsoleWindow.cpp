/*
 * Draws the console from the lines that `Console` holds, and turns what is typed into commands.
 * Enter puts the line into the history and posts it to the main thread, so what the command writes
 * shows up in a later draw. The up, down and tab keys come back through Dear ImGui's callback to
 * `OnPromptKey`, which rewrites the prompt's text.
 */
#include "engine/console/ConsoleWindow.h"

#include <imgui.h>

#include "engine/console/Console.h"
#include "engine/reactive/MainThread.h"

namespace engine {

namespace {

constexpr Color kHintColor{0.6f, 0.6f, 0.6f};

void ShowLine(const std::string& text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

std::string FirstWord(std::string_view line) {
    return std::string(line.substr(0, line.find(' ')));
}

}  // namespace

void ConsoleWindow::Show(const Rect& area) {
    ImGui::SetNextWindowPos({area.min.x, area.min.y});
    ImGui::SetNextWindowSize({area.Width(), area.Height()});
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ShowLines();
    ShowPrompt();
    ImGui::End();
}

void ConsoleWindow::ShowLines() const {
    const Console& console = Console::Instance();
    // A negative height leaves that much free below, here one row for the prompt.
    ImGui::BeginChild("lines", {0.0f, -ImGui::GetFrameHeightWithSpacing()});
    for (const Console::Line& line : console.Lines()) ShowLine(line.text, line.color);
    // With nothing typed, all commands are listed until the first line has been entered.
    if (mTyped.front() != '\0' || mHistory.empty()) {
        for (const std::string& usage : console.Usages(FirstWord(mTyped.data()))) ShowLine(usage, kHintColor);
    }
    // Follows new lines only while the view is at the bottom, so that whoever scrolled up keeps
    // their place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

void ConsoleWindow::ShowPrompt() {
    constexpr ImGuiInputTextFlags kFlags = ImGuiInputTextFlags_EnterReturnsTrue |
                                           ImGuiInputTextFlags_CallbackHistory |
                                           ImGuiInputTextFlags_CallbackCompletion;
    const auto onKey = [](ImGuiInputTextCallbackData* prompt) {
        static_cast<ConsoleWindow*>(prompt->UserData)->OnPromptKey(*prompt);
        return 0;
    };
    // This aims at the next item, so it must come before the prompt.
    if (!ImGui::IsAnyItemActive() && !ImGui::IsAnyMouseDown()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1.0f);
    if (!ImGui::InputText("##prompt", mTyped.data(), mTyped.size(), kFlags, onKey, this)) return;
    if (mTyped.front() == '\0') return;

    mHistory.emplace_back(mTyped.data());
    mRecalled = mHistory.size();
    mTyped = {};
    // Commands change the game, which must not happen while it is being drawn.
    MainThread::Post([line = mHistory.back()] { Console::Instance().Execute(line); });
}

void ConsoleWindow::OnPromptKey(ImGuiInputTextCallbackData& prompt) {
    std::string line = prompt.Buf;
    if (prompt.EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        const std::vector<std::string> matches = Console::Instance().Usages(line);
        if (!matches.empty()) line = FirstWord(matches.front()) + " ";
    } else {
        // With three lines in the history, up goes from 3 to 2, the latest; down goes back to 3,
        // which clears the prompt.
        if (prompt.EventKey == ImGuiKey_UpArrow && mRecalled > 0) --mRecalled;
        if (prompt.EventKey == ImGuiKey_DownArrow && mRecalled < mHistory.size()) ++mRecalled;
        line = mRecalled < mHistory.size() ? mHistory[mRecalled] : "";
    }
    prompt.DeleteChars(0, prompt.BufTextLen);
    prompt.InsertChars(0, line.c_str());
}

}  // namespace engine
