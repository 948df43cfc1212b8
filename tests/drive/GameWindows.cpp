/*
 * Opens the game's windows by short class name and lists those that are open, for the driver's
 * naming and commands. Both ways of opening end in `Open`, which checks the name before it touches
 * the window manager and then runs one frame.
 */
#include "drive/GameWindows.h"

#include "drive/Refusal.h"
#include "engine/core/Frame.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/UIManager.h"

namespace drive {

using namespace Corvane::UI;

namespace {

void Open(const std::string& shortClassName, bool animated, const UIArgs& args) {
    const std::string key = "Corvane.UI." + shortClassName;
    // A key without an asset path counts as an unknown window, so a mistyped name is refused
    // before anything opens.
    if (UIHelper::GetAssetPathByUIName(key).empty()) throw Refusal("there is no window " + shortClassName);
    Windows().OpenUIWindow(key, animated).Refresh(args);
    Frame::Step(Frame::kFixedStep);
}

}  // namespace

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
    // Added last, so the ad ranks above the windows in the lowest-first list.
    if (ad && ad->ActiveInHierarchy()) surfaces.push_back({ad->name, ad});
    return surfaces;
}

void OpenWindow(const std::string& shortClassName) {
    Open(shortClassName, kInstant, {});
}

void PopUpWindow(const std::string& nameAndTexts) {
    const size_t space = nameAndTexts.find(' ');
    if (space == std::string::npos) return Open(nameAndTexts, kAnimated, {});
    const std::string texts = nameAndTexts.substr(space + 1);
    // The first space ends the name and the first bar ends the first text: "Tip Well done|Go on"
    // opens `Tip` with "Well done" and "Go on".
    const size_t bar = texts.find('|');
    if (bar == std::string::npos) throw Refusal("expected two texts with | between them");
    Open(nameAndTexts.substr(0, space), kAnimated, {texts.substr(0, bar), texts.substr(bar + 1)});
}

}  // namespace drive
