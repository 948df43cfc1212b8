/*
 * Keeps the list of running cameras and maps between world units and screen pixels. OnEnable and
 * OnDisable maintain the list, and the static lookups search it by depth and culling mask. Each
 * mapping comes from View, computed anew from the screen size, the camera's position and its size,
 * so nothing has to be refreshed when one of them changes.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/render/Rendering.h"
#include "engine/scene/DrawnScene.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

// In the order of enabling, which settles ties of depth. An entry can be null, so readers check
// each.
std::vector<Ref<Camera>>& RunningCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Shared by all cameras. Moving a camera does not raise it.
Subject<>& ViewChanged() {
    static Subject<> changed;
    return changed;
}

// The height alone sets the scale. On a screen of 1080 by 1920, a half height of 9.6 gives 100
// pixels per unit; with the centre at x = 1 the offset is 540 - 100 = 440, which puts world x = 1
// at pixel 540.
Affine View(Vec2 centre, float halfHeight) {
    const Vec2 screen = Application::Instance().ScreenSize();
    const float pixelsPerUnit = screen.y / (2.0f * halfHeight);
    return {
        {pixelsPerUnit, 0.0f}, {0.0f, pixelsPerUnit}, 1.0f, {screen * 0.5f - centre * pixelsPerUnit, 0.0f}};
}

// A layer outside 0 to 31 has no bit, so no camera draws it; shifting by such a number would be
// undefined.
uint32_t BitOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

uint32_t ReadMask(Fields& fields, std::string_view name) {
    std::vector<int> layers;
    fields(name, layers);
    uint32_t mask = 0;
    for (int layer : layers) mask |= BitOf(layer);
    return mask;
}

}  // namespace

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : RunningCameras()) {
        if (camera) cameras.push_back(camera);
    }
    // Stable, so among equal depths the camera enabled first is the lowest.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::ForLayer(int layer) {
    Camera* highest = nullptr;
    for (Camera* camera : RunningCameras()) {
        if (!camera || !(camera->cullingMask & BitOf(layer))) continue;
        // With >=, the camera enabled last wins among equal depths, in keeping with the order of
        // All.
        if (!highest || camera->depth >= highest->depth) highest = camera;
    }
    return highest;
}

Affine Camera::ViewOfLayer(int layer) {
    const Camera* camera = ForLayer(layer);
    return camera ? camera->WorldToScreen() : View(Vec2(0.0f), kDefaultSize);
}

void Camera::Bind(Fields& fields) {
    fields(FIELD(depth));
    fields(FIELD(background));
    fields("orthographicSize", mOrthographicSize);
    // Without the check, a template that names no layers would lose the mask it has.
    if (fields.Has("layers")) cullingMask = ReadMask(fields, "layers");
    // Taken away last: layers 0 and 5 give 33, and excepting 5 leaves 1.
    cullingMask = cullingMask & ~ReadMask(fields, "exceptLayers");
}

void Camera::SetOrthographicSize(float size) {
    if (size == mOrthographicSize) return;
    mOrthographicSize = size;
    // The size is a plain float, not a Drawn field, so the change is announced here.
    DrawnScene::Changed();
    ViewChanged().Emit();
}

float Camera::Aspect() const {
    const Vec2 screen = Application::Instance().ScreenSize();
    return screen.x / screen.y;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return {WorldToScreen().Inverse().Apply(screen), 0.0f};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreen().Apply(Vec2(world));
}

Affine Camera::WorldToScreen() const {
    return View(Vec2(transform().Position()), mOrthographicSize);
}

TexturePtr Camera::RenderToTexture(const Rect& screenArea) const {
    return Texture::FromBitmap(Rendering::Capture(this).Cropped(screenArea));
}

Subscription Camera::OnViewChanged(Owner owner, Action handler) {
    return ViewChanged().Subscribe(std::move(owner), std::move(handler));
}

void Camera::OnEnable() {
    // Listed before the signal, so that handlers already find this camera.
    RunningCameras().emplace_back(this);
    ViewChanged().Emit();
}

void Camera::OnDisable() {
    // Also clears out entries that have become null.
    std::erase_if(RunningCameras(), [this](const Camera* camera) { return !camera || camera == this; });
    ViewChanged().Emit();
}

}  // namespace engine
