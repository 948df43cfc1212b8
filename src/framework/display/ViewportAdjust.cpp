/*
 * Widens the orthographic view of the main and UI cameras when the screen is taller than the
 * canvas's reference shape. Adjust recomputes everything from the designed sizes, so it can run on
 * waking, on start and on each resize without accumulating.
 */
#include "framework/display/ViewportAdjust.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane {
namespace {

constexpr float kMatchWidth = 0.0f;

/// Remembers a camera's own size, so that neither resizing nor a second canvas widens it twice.
struct DesignedView : Component {
    std::optional<float> size;
};

void Widen(Camera& camera, float factor) {
    std::optional<float>& size = CorvaneAPIExtension::GetComponentExt<DesignedView>(camera).size;
    // Records the size on the first call only. With a size of 5, a factor of 1.2 gives 6 and a
    // later 1.5 gives 7.5, not 9.
    if (!size) size = camera.OrthographicSize();
    camera.SetOrthographicSize(*size * factor);
}

}  // namespace

void ViewportAdjust::Bind(Fields& fields) {
    fields(FIELD(isLoadingPage));
}

void ViewportAdjust::Awake() {
    mScaler = object().GetComponent<CanvasScaler>();
    // Must be read before the first Adjust, which may overwrite the scaler's value.
    mDesignedMatch = mScaler->MatchWidthOrHeight();
    Application::Instance().onScreenResized.Subscribe(*this, [this] { Adjust(); });
    Adjust();
}

void ViewportAdjust::Adjust() const {
    const Vec2 screen = Application::Instance().ScreenSize();
    const Vec2 reference = mScaler->ReferenceResolution();
    // A 1080x2400 screen with a 1080x1920 reference gives 1.25; a wider screen is held at 1 and
    // keeps the designed size.
    const float factor = std::max(screen.y * reference.x / (screen.x * reference.y), 1.0f);
    for (Camera* camera : {Camera::Main(), Camera::ForLayer(kUILayer)}) {
        if (camera) Widen(*camera, factor);
    }
    mScaler->SetMatchWidthOrHeight(factor > 1.0f ? kMatchWidth : mDesignedMatch);
}

}  // namespace Corvane
