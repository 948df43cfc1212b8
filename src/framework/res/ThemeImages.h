/// The pictures of the background themes, each loaded once. All give none for a theme without a picture.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace Corvane::UI::UIHelper {

/// 1080 x 1920 canvas units.
SpritePtr GetBg(int bgIndex);
/// 1080 x 1920 canvas units, whatever its size in pixels.
SpritePtr GetBlurBg(int bgIndex);
/// 320 x 475 canvas units.
SpritePtr GetBgIcon(int bgIndex);
/// The default background of the scene parameters. It shares its place in the cache with `GetBg(0)`.
SpritePtr GetIndex0Bg();

/// Scales a background of 1080 x 1920 canvas units until it covers the screen.
void CoverScreen(const Component& background);

}  // namespace Corvane::UI::UIHelper
