/*
 * Gives a window object its class key, its setup hook and its destruction, and converts positions
 * by the scale of a camera's root.
 */
#include "framework/ui/UIBase.h"

#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI {
namespace {

Vec3 RootScale(std::string_view cameraKey) {
    return Windows().UILayerManager().GetUICameraDataByKey(cameraKey).root->LocalScale();
}

}  // namespace

void UIBase::Init(std::string_view uiClassName) {
    if (!uiClassName.empty()) mUIClassName = uiClassName;
    OnInit();
}

Vec3 UIBase::WorldPosToUIPos(Vec3 position, std::string_view cameraKey) {
    // Only the scale counts, not the root's position: at a root scale of 0.01, 2 becomes 200.
    return position / RootScale(cameraKey);
}

Vec3 UIBase::UIPosToWorldPos(Vec3 position, std::string_view cameraKey) {
    return position * RootScale(cameraKey);
}

void UIBase::OnUIDestroy() {
    object().Destroy();
}

}  // namespace Corvane::UI
