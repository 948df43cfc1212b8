/*
 * Runs the work of a frame in a fixed order and holds one event per phase for subsystems to hook
 * into. Run repeats Step with the fixed step.
 */
#include "engine/core/Frame.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/reactive/MainThread.h"
#include "engine/reactive/Routine.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/Scene.h"

namespace engine::Frame {

Subject<>& On(Phase phase) {
    // Sized by the last phase, so `Settle` has to stay last in the enum.
    static Subject<> phases[static_cast<int>(Phase::Settle) + 1];
    return phases[static_cast<int>(phase)];
}

void Step(float seconds) {
    Scene& scene = Scene::Instance();
    // Comes first, so that all later work sees this frame's delta.
    Time::BeginFrame(seconds);
    MainThread::Drain();
    On(Phase::Input).Emit();
    // Whatever covers the game needs only its input and its layout.
    if (!Application::Instance().IsCovered()) {
        scene.Update();
        Timers::Update();
        Routines::Update();
        On(Phase::Animation).Emit();
        scene.LateUpdate();
    }
    // Also runs while covered, so what input handlers destroyed is gone before layout.
    scene.FlushDestroyed();
    On(Phase::Layout).Emit();
    On(Phase::Settle).Emit();
}

void Run(float seconds) {
    // 0.1 s makes 6 frames; 0.001 s rounds to 0 and is raised to 1.
    const long frames = std::max(1L, std::lround(seconds / kFixedStep));
    for (long i = 0; i < frames; ++i) Step(kFixedStep);
}

void Shutdown() {
    Application::Instance().onQuit.Emit();
    Scene::Instance().Quit();
}

}  // namespace engine::Frame
