/*
 * Draws the widgets of subscribed passes and the console over the game, and decides which input
 * they take from it. `Install` hooks `Draw` into the overlay rendering; each draw runs the passes,
 * in which `Button` records its area, and then the console if it is open. The `Feed` functions
 * pass input to the backend and return whether it was taken, the pointer being tested against the
 * areas of the last draw. All of them share one `Overlay`.
 */
#include "engine/console/DebugGui.h"

#include <imgui.h>

#include <optional>
#include <utility>

#include "engine/console/Console.h"
#include "engine/console/ConsoleWindow.h"
#include "engine/console/ImGuiBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/reactive/MainThread.h"
#include "engine/render/Rendering.h"
#include "engine/scene/DrawnScene.h"

namespace engine::DebugGui {

namespace {

// The console leaves the top free for the widget that closes it, and the bottom for the game.
constexpr float kConsoleTop = 72.0f;    // Pixels.
constexpr float kConsoleBottom = 0.6f;  // Of the screen's height.
constexpr ImU32 kButtonColor = IM_COL32(0, 0, 0, 90);

struct Overlay {
    Subject<> passes;
    std::optional<ImGuiBackend> backend;  // Made for the first frame that shows something.
    ConsoleWindow console;
    std::vector<Rect> solidAreas;  // Where the last frame's widgets take the pointer.
    bool installed = false;
    bool inPass = false;
    bool pointerDown = false;
    bool ownsPress = false;
};

Overlay& TheOverlay() {
    static Overlay overlay;
    return overlay;
}

void RunPasses(Overlay& overlay, Vec2 screen) {
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize({screen.x, screen.y});
    ImGui::Begin("Widgets", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
    // `Button` and `Label` work only while this is set, since they draw into the window opened
    // above.
    overlay.inPass = true;
    overlay.passes.Emit();
    overlay.inPass = false;
    ImGui::End();
}

void Draw(Batcher* batcher) {
    Overlay& overlay = TheOverlay();
    // Cleared before the early return, so that widgets no longer drawn stop taking the pointer.
    overlay.solidAreas.clear();
    if (!overlay.passes.HasSubscribers() && !Console::Instance().IsOpen()) return;
    if (!overlay.backend) overlay.backend.emplace();
    // Whatever it shows may change in any frame.
    DrawnScene::Changed();

    const Vec2 screen = Application::Instance().ScreenSize();
    overlay.backend->BeginFrame(screen);
    RunPasses(overlay, screen);
    if (Console::Instance().IsOpen()) {
        // On a screen 720 pixels high the console covers 72 to 432 from the top.
        overlay.solidAreas.push_back({{0.0f, kConsoleTop}, {screen.x, screen.y * kConsoleBottom}});
        overlay.console.Show(overlay.solidAreas.back());
    }
    overlay.backend->EndFrame(*batcher);
}

void ShowInConsole(Log::Level level, std::string_view text) {
    const Color color = level == Log::Level::Error     ? Console::kErrorColor
                        : level == Log::Level::Warning ? Console::kWarningColor
                                                       : kWhite;
    // The text is copied because the view may not outlive the call, and posted because the console
    // has no lock of its own.
    MainThread::Post([line = std::string(text), color] { Console::Instance().Append(line, color); });
}

/// The backend while the console takes the keyboard and the wheel; otherwise none.
ImGuiBackend* ListeningBackend() {
    Overlay& overlay = TheOverlay();
    return Console::Instance().IsOpen() && overlay.backend ? &*overlay.backend : nullptr;
}

}  // namespace

void Install() {
    // Each `OnGui` comes through here, and a second subscription would draw everything twice a
    // frame.
    if (std::exchange(TheOverlay().installed, true)) return;
    Rendering::OnOverlay().Subscribe(Owner::Process(), Draw);
    Log::SetListener(ShowInConsole);
}

Subscription OnGui(Owner owner, Action pass) {
    Install();
    DrawnScene::Changed();  // So that a frame is batched, in which the pass can draw.
    return TheOverlay().passes.Subscribe(std::move(owner), std::move(pass));
}

bool Button(const Rect& area, std::string_view caption) {
    Overlay& overlay = TheOverlay();
    if (!overlay.inPass) return false;
    overlay.solidAreas.push_back(area);
    // Dear ImGui tells widgets apart by the whole label and hides what follows `##`, so two
    // buttons with one caption stay distinct. The number is the place in the frame's order, which
    // must hold from press to release for the click to count.
    const std::string label = std::string(caption) + "##" + std::to_string(overlay.solidAreas.size());
    ImGui::SetCursorScreenPos({area.min.x, area.min.y});
    ImGui::PushStyleColor(ImGuiCol_Button, kButtonColor);
    const bool pressed = ImGui::Button(label.c_str(), {area.Width(), area.Height()});
    ImGui::PopStyleColor();
    return pressed;
}

void Label(const Rect& area, std::string_view text, const LabelStyle& style) {
    if (!TheOverlay().inPass || text.empty()) return;
    const ImColor color(style.color.r, style.color.g, style.color.b, style.color.a);
    // Text wraps at the area's width, but the height does not clip it. The area is not recorded,
    // so a label takes no press.
    ImGui::GetWindowDrawList()->AddText(ImGui::GetIO().Fonts->Fonts.back(), style.fontSize,
                                        {area.min.x, area.min.y}, color, text.data(),
                                        text.data() + text.size(), area.Width());
}

bool FeedPointer(Vec2 screenPoint, bool down) {
    Overlay& overlay = TheOverlay();
    // Kept up to date even without a backend, so that a button already held when one appears is no
    // new press.
    const bool wasDown = std::exchange(overlay.pointerDown, down);
    if (!overlay.backend) return false;
    // The point comes in measured from the bottom, while areas count from the top: at height 720,
    // 700 becomes 20.
    const Vec2 point(screenPoint.x, Application::Instance().ScreenSize().y - screenPoint.y);
    overlay.backend->MovePointer(point);
    // Who gets a press is settled when it begins. A drag that leaves the widget stays with it up
    // to and including the release, and a press that starts in the game is never queued for a
    // widget.
    if (down && !wasDown) {
        overlay.ownsPress = std::any_of(overlay.solidAreas.begin(), overlay.solidAreas.end(),
                                        [&](const Rect& area) { return area.Contains(point); });
    }
    if (!overlay.ownsPress) return false;
    if (down != wasDown) overlay.backend->QueueButton(point, down);
    overlay.ownsPress = down;
    return true;
}

bool FeedWheel(float steps) {
    ImGuiBackend* backend = ListeningBackend();
    if (backend) backend->Scroll(steps);
    return backend != nullptr;
}

bool FeedKey(Key key) {
    ImGuiBackend* backend = ListeningBackend();
    if (!backend) return false;
    if (key == Key::Escape) {
        // The console is open here, so the toggle closes it.
        Console::Instance().Toggle();
    } else {
        backend->QueueKey(key);
    }
    return true;
}

bool FeedText(std::string_view utf8) {
    ImGuiBackend* backend = ListeningBackend();
    if (backend) backend->QueueText(std::string(utf8));
    return backend != nullptr;
}

}  // namespace engine::DebugGui
