/// Draws the scene, into the window or off screen. The picture is `Application::ScreenSize()` large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Batcher;
class Camera;
class ShownFrame;

namespace Rendering {

inline constexpr Color kBarColor{0.03f, 0.09f, 0.08f, 1.0f};

/// Tells SDL what kind of GL context is needed; call before creating the window.
void RequestContextAttributes();

/// Where a window's frames are drawn.
enum class WindowBuffer {
    Swapped,  ///< Into the window's own buffer, whose picture does not outlast a swap.
    Kept,     ///< Into the window's own buffer, which keeps its picture from one swap to the next.
    /// Into a picture of the device's own, which the platform then hands to the window (`ReadWindow`). It
    /// keeps its picture, and a frame need hand over only what it painted.
    Held,
};

/// Draws into the current context's window, with the picture's lower left corner at `pictureOrigin`
/// and bars around it, unless that would draw the same picture as `shown`, what the window shows; then
/// nothing is submitted. When nothing that is drawn has changed since the frame that the window was last
/// offered (`DrawnScene`), and the window kept its picture, the scene is not even batched. Returns whether it
/// drew; only then does the caller swap or hand the picture over. Where the buffer keeps its picture, only
/// what changed is painted over it.
bool DrawToWindow(Vec2 windowPixels, Vec2 pictureOrigin, ShownFrame& shown,
                  WindowBuffer buffer = WindowBuffer::Swapped);
/// Of the last frame drawn to a `Held` window: the areas that it painted, in the window's pixels from its
/// bottom left, or the whole window when it was painted whole.
std::span<const Rect> WindowPainted();
/// Copies an area of a `Held` window's picture, given as `WindowPainted` gives it, into the same place of
/// rows `pitch` bytes apart that begin at the window's top left, each pixel as blue, green, red and a fourth
/// byte.
void ReadWindow(const Rect& area, char* pixels, ptrdiff_t pitch);

/// Draws off screen and waits for the result, always the whole picture, though what did not change since the
/// last one drawn off screen is copied from it. Without a current context it makes a headless one, and
/// throws `std::runtime_error` if it cannot. With `only`, just what that camera sees is drawn.
void DrawOffscreen(const Camera* only = nullptr);
/// `DrawOffscreen`, then the pixels.
Bitmap Capture(const Camera* only = nullptr);

/// Sorts, paints and batches a frame without drawing it, which is the processor's share of the work.
void BatchOnly();

/// Of the last frame drawn or batched.
int DrawCalls();
/// Of the last frame offered to a target: the pixels painted or copied, each as often as it was; none when it
/// was left out.
double PixelsFilled();

/// Whether a frame that is drawn paints only what it must, given what changed since the target's last frame:
/// the squares where something did over a copy of that frame's picture, or what lies over a picture of what
/// stayed the same under all that changed. On unless turned off, when every frame that is drawn is painted
/// whole. The pixels are the same either way, but for the rounding of the software driver, which can differ
/// by a few levels in a square.
void RepaintChangesOnly(bool only);

/// Under test (on in every test and in the driver): each frame that `DrawToWindow` leaves out unbatched is
/// batched all the same, as any other frame is, and compared with what the window shows; one that would have
/// changed it is reported to `Problems`. Turning it on or off starts the counts again.
void CheckFramesLeftOutUnbatched(bool check);
/// Since then, the frames left out unbatched, and of those, checked ones that would have changed the picture.
int FramesLeftOutUnbatched();
int FramesLeftOutThatChanged();

/// Raised after the scene is batched, for what goes on top of everything. A subscriber counts a change
/// (`DrawnScene::Changed`) when it begins to add to frames, so that one is batched, and in every frame that
/// it adds to, so that the next one is batched as well.
Subject<Batcher*>& OnOverlay();

}  // namespace Rendering

}  // namespace engine
