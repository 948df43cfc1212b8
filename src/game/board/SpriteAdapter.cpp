/*
 * Scales each listed sprite by the ratio of the camera's view to the sprite's present bounds.
 * UpdateAll also notes the aspect it fitted to, and LateUpdate compares with that to decide on
 * another pass.
 */
#include "game/board/SpriteAdapter.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace TileGame::Scripts {
namespace {

using FillMode = SpriteAdapter::FillMode;

/// `rates` are the factors that would match the width and the height.
float FactorFor(FillMode mode, Vec2 rates) {
    // With rates of 2 and 4, ShowAll takes 2 and ExpandFull takes 4.
    if (mode == FillMode::MatchWidth) return rates.x;
    if (mode == FillMode::MatchHeight) return rates.y;
    return mode == FillMode::ExpandFull ? std::max(rates.x, rates.y) : std::min(rates.x, rates.y);
}

}  // namespace

void ReadField(const Value& value, SpriteAdapter::UpdateType& out) {
    // The names must keep the order of the enumerators, because the result is cast straight to
    // one.
    out = static_cast<SpriteAdapter::UpdateType>(
        ReadChoice(value, {"UpdateOnAwake", "UpdateOnViewportChanged"}));
}

void ReadField(const Value& value, FillMode& out) {
    out = static_cast<FillMode>(ReadChoice(value, {"ShowAll", "ExpandFull", "MatchHeight", "MatchWidth"}));
}

void SpriteAdapter::SpriteInfo::Bind(Fields& fields) {
    fields(FIELD(spriteRenderer));
    fields(FIELD(mode));
}

void SpriteAdapter::Bind(Fields& fields) {
    fields(FIELD(updateType));
    fields(FIELD(adaptSpriteInfos));
}

void SpriteAdapter::UpdateAll() {
    for (const SpriteInfo& info : adaptSpriteInfos) AdaptSpriteRender(info);
    // Without a camera the ratio stays as it was, so LateUpdate can still fit the sprites once one
    // appears.
    if (const Camera* viewport = Camera::Main()) mScreenRatio = viewport->Aspect();
}

void SpriteAdapter::AdaptSpriteRender(const SpriteInfo& spriteInfo) {
    const SpriteRenderer* renderer = spriteInfo.spriteRenderer;
    const Camera* viewport = Camera::Main();
    if (!viewport || !renderer || !renderer->sprite || !renderer->sprite->texture) return;
    const Rect bounds = renderer->Bounds();
    if (bounds.Empty()) return;

    // The orthographic size is half the view's height: a size of 5 at an aspect of 0.5 sees 5 by
    // 10.
    const Vec2 view = Vec2(viewport->Aspect(), 1.0f) * 2.0f * viewport->OrthographicSize();
    Transform& fitted = renderer->transform();
    // The bounds already include the present scale, so the factor multiplies it, and a repeated
    // fit to the same view changes nothing.
    fitted.SetLocalScale(fitted.LocalScale() * FactorFor(spriteInfo.mode, view / bounds.Size()));
}

void SpriteAdapter::LateUpdate() {
    if (updateType != UpdateType::UpdateOnViewportChanged) return;
    const Camera* viewport = Camera::Main();
    if (viewport && viewport->Aspect() != mScreenRatio) UpdateAll();
}

}  // namespace TileGame::Scripts
