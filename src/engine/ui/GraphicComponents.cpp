/*
 * Puts the components that draw the interface, or steer how it is drawn, into the component
 * registry in one call.
 */
#include "engine/ui/GraphicComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterGraphicComponents() {
    // Templates refer to these strings, not to the C++ names, so a key has to outlive a renamed
    // class.
    ComponentRegistry::Add<Canvas>("Canvas");
    ComponentRegistry::Add<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Add<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Add<RectMask>("RectMask");
    ComponentRegistry::Add<Image>("Image");
    ComponentRegistry::Add<RawImage>("RawImage");
    ComponentRegistry::Add<Text>("Text");
}

}  // namespace engine
