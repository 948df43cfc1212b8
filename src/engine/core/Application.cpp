#include "engine/core/Application.h"

namespace engine {

Application& Application::Instance() {
    static Application instance;
    return instance;
}

void Application::SetScreenSize(Vec2 pixels) {
    if (pixels == mScreenSize) return;
    mScreenSize = pixels;
    onScreenResized.Emit();
}

void Application::SetPaused(bool paused) {
    if (paused == mPaused) return;
    mPaused = paused;
    onPause.Emit(paused);
}

}  // namespace engine
