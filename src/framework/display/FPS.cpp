/*
 * Smooths the frame time in Update and shows it as a rate through a GUI callback that is
 * registered in OnEnable and dropped in OnDisable.
 */
#include "framework/display/FPS.h"

#include <fmt/core.h>

#include "engine/console/Console.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"

namespace TileGame::Scripts {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr Rect kConsoleButton{{0.0f, 0.0f}, {200.0f, 70.0f}};
constexpr Vec2 kLabelCorner{5.0f, 15.0f};
constexpr int kLabelHeightPercent = 2;

}  // namespace

std::string FPS::Caption() const {
    // Before the first Update the time is zero, so the caption shows 0 instead of dividing by it.
    return fmt::format("   FPS: {:.0f}", deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f);
}

void FPS::OnEnable() {
    mGui = DebugGui::OnGui(*this, [this] { OnGui(); });
}

void FPS::Update() {
    // Moves a tenth of the way to the latest frame: 0.020 followed by a frame of 0.030 gives
    // 0.021.
    deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
}

void FPS::OnGui() const {
    const Vec2 screen = Application::Instance().ScreenSize();
    const Vec2 labelSize(screen.x, static_cast<int>(screen.y) * kLabelHeightPercent / 100);
    if (DebugGui::Button(kConsoleButton, "")) Console::Instance().Toggle();
    DebugGui::Label({kLabelCorner, kLabelCorner + labelSize}, Caption(), mStyle);
}

}  // namespace TileGame::Scripts
