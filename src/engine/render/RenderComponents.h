/// Makes the components that draw known to templates.
#pragma once

namespace engine {

/// Camera and SpriteRenderer.
void RegisterRenderComponents();

}  // namespace engine
