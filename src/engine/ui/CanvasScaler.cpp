/*
 * Refits the canvas on waking, when the screen or the camera's view changes, and when the match is
 * set.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

void CanvasScaler::Bind(Fields& fields) {
    fields("referenceResolution", mReferenceResolution);
    fields("matchWidthOrHeight", mMatchWidthOrHeight);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    mMatchWidthOrHeight = match;
    Fit();
}

// Blends the two ratios geometrically. With a 1080 by 1920 reference and a 1080 by 2400 screen, a
// match of 1 gives 864 by 1920 and a match of 0 gives 1080 by 2400.
Vec2 CanvasScaler::CanvasSize() const {
    const Vec2 screen = Application::Instance().ScreenSize();
    const Vec2 ratio = screen / mReferenceResolution;
    const float match = Clamp01(mMatchWidthOrHeight);
    return screen / (std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match));
}

void CanvasScaler::Awake() {
    Application::Instance().onScreenResized.Subscribe(this, [this] { Fit(); });
    Camera::OnViewChanged(this, [this] { Fit(); });
    Fit();
}

void CanvasScaler::Fit() {
    const Rect screen{Vec2(0.0f), Application::Instance().ScreenSize()};
    const Rect view = Camera::ViewOfLayer(object().layer).Inverse().Apply(screen);
    const Vec2 size = CanvasSize();
    Transform& canvas = transform();
    canvas.SetSize(size);
    // Height alone is enough, as the canvas has the screen's proportions.
    canvas.SetLocalScale(view.Height() / size.y);
    canvas.SetPosition({view.Center(), canvas.Position().z});
}

}  // namespace engine
