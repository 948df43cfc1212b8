/*
 * Turns the scene into a frame: draw items are painted in order into one shared batcher, a
 * `ShownFrame` compares the result with what was last shown, and the GL device paints it. A window
 * frame can end early twice, before batching when nothing was counted as changed, and after it
 * when the batches prove the same. An off-screen frame is always painted. The target must be
 * chosen before `Paint`, which asks that target's plan what to repaint. The batches last only
 * until the next batching.
 */
#include "engine/render/Rendering.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Problems.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/ShownFrame.h"
#include "engine/scene/DrawnScene.h"
#include "engine/scene/Transform.h"

namespace engine::Rendering {

namespace {

bool gChangesOnly = true;
// Of the last frame; 0 when a window frame was left out.
double gPixelsFilled = 0.0;

// `unbatched` counts every frame left out before batching, even while the check is off; `changed`
// grows only while it is on.
struct LeftOutCheck {
    bool on = false;
    int unbatched = 0;
    int changed = 0;
};
LeftOutCheck gCheck;

Batcher& TheBatcher() {
    static Batcher batcher;
    return batcher;
}

// Whole pixels, so that the picture's edges fall between pixels.
Vec2 PictureSize() {
    const Vec2 size = Application::Instance().ScreenSize();
    return {std::round(size.x), std::round(size.y)};
}

void PaintItem(const DrawItem& item, Batcher& batcher) {
    Color tint = item.drawable->PaintColor();
    tint.a *= item.state.alpha;
    // Stops before the clip and the painter are set up, as nothing painted with this tint could
    // show.
    if (tint.a <= 0.0f) return;
    const Affine view = item.WorldToScreen();
    // Set for each item, also when it has no clip, or the previous item's clip would carry over.
    batcher.SetClip(item.state.clip ? std::optional(view.Apply(*item.state.clip)) : std::nullopt);
    Painter painter(batcher, view, item.drawable->transform().LocalToWorld(), tint);
    // The drawable's own code runs guarded, on a painter that lives only for this call.
    Guarded([&] { item.drawable->Paint(painter); });
}

// With `only`, takes just the items of that camera and leaves the overlay out. The returned
// reference is to the shared batcher, which the next call begins anew.
const Batcher& BatchScene(const Camera* only) {
    Batcher& batcher = TheBatcher();
    batcher.Begin(PictureSize());
    for (const DrawItem& item : DrawItemsInOrder()) {
        if (!only || item.camera == only) PaintItem(item, batcher);
    }
    // The last item's clip must not cut the overlay.
    batcher.SetClip(std::nullopt);
    if (!only) OnOverlay().Emit(&batcher);
    return batcher;
}

Color Background(const Camera* only) {
    const Camera* camera = only ? only : Camera::Main();
    return camera ? camera->background.Get() : kBlack;
}

/// Paints the frame, as `shown` found it changed just now, or whole; over the last picture when the target
/// `keeps` it.
void Paint(const Batcher& batcher, const Rect& picture, Color background, const ShownFrame& shown,
           bool keeps) {
    GlDevice& device = GlDevice::Instance();
    // Has to outlive the call to `Draw`, because the changes hold a span over it rather than a
    // copy.
    const Rect everywhere{Vec2(0.0f), picture.Size()};
    const GlDevice::Changes changes = gChangesOnly
                                          ? device.Plan().ChangesOf(shown, keeps)
                                          : GlDevice::Changes{std::span(&everywhere, 1), {}, false, false};
    gPixelsFilled = device.Draw(batcher, picture, background, changes, shown.Picture());
}

/// Under test, batches a frame that was left out unbatched, as a frame that is not left out is batched, and
/// counts and reports it when the window's picture would have changed.
void CheckLeftOut(const ShownFrame& shown, const Rect& picture, Vec2 windowPixels) {
    ++gCheck.unbatched;
    if (!gCheck.on) return;
    // Compares on a copy, so that the check does not alter what the real frame is held to have
    // shown.
    ShownFrame compared = shown;
    if (!compared.Take(BatchScene(nullptr), picture, windowPixels, Background(nullptr))) return;
    ++gCheck.changed;
    Problems::Report("a frame was left out unbatched after a change that nothing counted");
}

/// The window and its context last as long as the process.
void MakeHeadlessContext() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // The driver has to be named before the video subsystem starts, which is when SDL picks
        // one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn SIGINT and SIGTERM into events that nobody polls.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    // SDL applies these attributes when it creates the window and context, so they must be set
    // first.
    RequestContextAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) {
        throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
    }
}

}  // namespace

void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

bool DrawToWindow(Vec2 windowPixels, Vec2 pictureOrigin, ShownFrame& shown, WindowBuffer buffer) {
    // Rounded down to whole pixels, so an origin of 10.7 places the picture at 10.
    const Vec2 origin(std::floor(pictureOrigin.x), std::floor(pictureOrigin.y));
    const Rect picture{origin, origin + PictureSize()};
    // Read before batching, so that a change made while batching has the next frame batched too.
    const uint64_t count = DrawnScene::Generation();
    if (shown.LeavesOut(count, picture, windowPixels)) {
        CheckLeftOut(shown, picture, windowPixels);
        gPixelsFilled = 0.0;
        return false;
    }
    const Batcher& batcher = BatchScene(nullptr);
    const Color background = Background(nullptr);
    // Also records this frame as the one shown, together with the count read above, for the next
    // call to compare with.
    const bool changed = shown.Take(batcher, picture, windowPixels, background, count);
    if (!changed) {
        gPixelsFilled = 0.0;
        return false;
    }
    // Comes before `Paint`, as the plan it consults is that of the chosen target.
    GlDevice::Instance().TargetWindow(windowPixels, picture, buffer == WindowBuffer::Held);
    // A swapped buffer is not counted on to hold the last picture, so only the other kinds are
    // painted over it.
    Paint(batcher, picture, background, shown, buffer != WindowBuffer::Swapped);
    return true;
}

std::span<const Rect> WindowPainted() {
    return GlDevice::Instance().Painted();
}

void ReadWindow(const Rect& area, char* pixels, ptrdiff_t pitch) {
    GlDevice::Instance().ReadWindow(area, pixels, pitch);
}

void DrawOffscreen(const Camera* only) {
    // A context that is already current, such as the window's, is used as it is.
    if (!SDL_GL_GetCurrentContext()) MakeHeadlessContext();
    // Kept between calls and apart from the window's, since it describes what the off-screen
    // target holds.
    static ShownFrame shown;
    const Rect picture{Vec2(0.0f), PictureSize()};
    const Batcher& batcher = BatchScene(only);
    const Color background = Background(only);
    GlDevice& device = GlDevice::Instance();
    device.TargetOffscreen(picture.Size());
    // Never left out: when nothing changed, the last picture is copied in whole.
    shown.Take(batcher, picture, picture.Size(), background);
    Paint(batcher, picture, background, shown, false);
    device.Finish();
}

Bitmap Capture(const Camera* only) {
    DrawOffscreen(only);
    return GlDevice::Instance().ReadPixels();
}

void BatchOnly() {
    BatchScene(nullptr);
}

int DrawCalls() {
    // Counts the batches made last, so a frame left out unbatched leaves the earlier number
    // standing.
    return static_cast<int>(TheBatcher().Batches().size());
}

double PixelsFilled() {
    return gPixelsFilled;
}

void CheckFramesLeftOutUnbatched(bool check) {
    // Both counters start again from 0, whether the check is turned on or off.
    gCheck = {.on = check};
}

int FramesLeftOutUnbatched() {
    return gCheck.unbatched;
}

int FramesLeftOutThatChanged() {
    return gCheck.changed;
}

void RepaintChangesOnly(bool only) {
    gChangesOnly = only;
}

Subject<Batcher*>& OnOverlay() {
    static Subject<Batcher*> overlay;
    return overlay;
}

}  // namespace engine::Rendering
