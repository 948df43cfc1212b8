/*
 * Registers the camera and the sprite renderer under the names by which templates ask for them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Add<Camera>("Camera");
    ComponentRegistry::Add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
