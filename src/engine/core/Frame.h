/// The order of work within one frame.
#pragma once

#include "engine/reactive/Subject.h"

namespace engine::Frame {

/// Where the engine's subsystems hook in. A frame runs: the main-thread queue, `Input`, the
/// components' `Start` and `Update`, timers, routines, `Animation`, `LateUpdate`, the destruction of
/// objects, `Layout`, and `Settle`, where what drawing will need to know of the frame is worked out from
/// the scene as laid out (whether a label's scale on the screen is changing). Drawing is separate and
/// changes no state: it only fills caches, such as laid-out text and rasterised glyphs.
enum class Phase { Input, Animation, Layout, Settle };

Subject<>& On(Phase phase);

/// Runs one frame that covers `seconds`.
void Step(float seconds);
/// Runs frames of 1/60 s until `seconds` have passed; at least one.
void Run(float seconds);
/// The normal quit: raises `Application::onQuit`, tells every component, then destroys the scene.
void Shutdown();

inline constexpr float kFixedStep = 1.0f / 60.0f;

}  // namespace engine::Frame
