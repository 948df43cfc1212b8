/// Makes the drawing half of the interface toolkit known to templates.
#pragma once

namespace engine {

/// Canvas, CanvasScaler, CanvasGroup, RectMask, Image, RawImage and Text.
void RegisterGraphicComponents();

}  // namespace engine
