/// Gets ready ahead of need what a player is likely to open next, so that its first frame pays for nothing.
///
/// The game gives steps, such as making a window that it will show later. Each runs on the main thread in a
/// frame of its own, and every sprite looked up during one has its texture decoded and halved on a worker
/// thread, in the order of the steps. The main thread writes prepared textures to the GPU, a bounded amount
/// a frame, and no more in all than `kMostBytesAhead`, or for a while `kMostBytesLent` more. A texture that
/// is drawn before its turn is done at once, as any other; one that is being prepared is waited for; none is
/// decoded twice.
#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/render/Sprite.h"

namespace engine::Preparation {

/// Most bytes of prepared textures written to the GPU in one frame.
inline constexpr size_t kBytesPerFrame = size_t{4} << 20;
/// Most bytes of textures put on the GPU ahead, which is what preparing can add to the memory in use wherever
/// the player goes.
inline constexpr size_t kMostBytesAhead = size_t{24} << 20;
/// Most bytes more that go to the GPU ahead only while the player stays where they were prepared: when the
/// player leaves, those not drawn are given back, and when the player returns they are prepared again. A
/// texture that would go beyond both is left until it is drawn.
inline constexpr size_t kMostBytesLent = size_t{24} << 20;

/// Replaces the steps still to run.
void Ahead(std::vector<Action> steps);
/// A step for what is sure to be needed in a moment, such as the window that follows the one just opened. It
/// runs before the others, and its textures are prepared whatever the bound, as they would soon be on the
/// GPU anyway.
void Soon(Action step);
/// Once a frame, after the frame is shown, with a GL context: writes prepared textures and runs the next
/// step.
void Continue();
/// Whether every step has run and every texture it named is on the GPU.
bool Finished();

/// The player leaves the place that the steps prepare for: textures lent beyond `kMostBytesAhead` and not
/// drawn are given back, and those that later steps name are kept for the return.
void Leave();
/// The player is back: what was given back, or kept for now, is prepared again.
void Return();

/// Called for each sprite that is looked up by name.
void Noticed(const SpritePtr& sprite);

}  // namespace engine::Preparation
