#include "drive/GameWindows.h"

#include "drive/Refusal.h"
#include "engine/core/Frame.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/UIManager.h"

namespace drive {

using namespace Corvane::UI;

std::vector<Surface> OpenWindows() {
    std::vector<Surface> windows;
    for (const UIWindowBase* window : Windows().OpenedWindows()) {
        windows.push_back({ShortClassName(window->UIClassName()), &window->object()});
    }
    return windows;
}

std::vector<Surface> Surfaces() {
    std::vector<Surface> surfaces = OpenWindows();
    SceneObject* ad = Scene::Instance().FindRoot("Ad");
    if (ad && ad->ActiveInHierarchy()) surfaces.push_back({ad->name, ad});
    return surfaces;
}

void OpenWindow(const std::string& shortClassName) {
    const std::string key = "Corvane.UI." + shortClassName;
    if (UIHelper::GetAssetPathByUIName(key).empty()) throw Refusal("there is no window " + shortClassName);
    Windows().OpenUIWindow(key, kInstant).Refresh();
    Frame::Step(Frame::kFixedStep);
}

}  // namespace drive
