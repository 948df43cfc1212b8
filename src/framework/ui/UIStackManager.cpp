/*
 * Keeps one list of window references for each of four window types, newest at the back, so the
 * last entry is the one opened most recently. `StackOf` picks the list and gives null for other
 * types, which the callers treat as nothing to do.
 */
#include "framework/ui/UIStackManager.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/LogManager.h"

namespace Corvane::UI {

void UIStackManager::PushBackUI(UIWindowBase& ui) {
    if (Stack* stack = StackOf(ui.uiType)) stack->emplace_back(&ui);
}

void UIStackManager::RemoveUI(UIWindowBase& ui) {
    Stack* stack = StackOf(ui.uiType);
    if (!stack) return;
    const auto found = std::ranges::find(*stack, &ui, &Ref<UIWindowBase>::Get);
    if (found != stack->end()) stack->erase(found);
}

// Searches the lists in the order written here, oldest entry first, and passes over entries whose
// window is gone.
UIWindowBase* UIStackManager::GetUI(std::string_view uiClassName) const {
    for (const Stack* stack : {&fixedStack, &normalStack, &popupStack, &topBarStack}) {
        for (UIWindowBase* ui : *stack) {
            if (ui && !ui->object().IsDestroyed() && ui->UIClassName() == uiClassName) return ui;
        }
    }
    return nullptr;
}

UIWindowBase* UIStackManager::GetLastUI(UIType uiType) {
    if (uiType == UIType::GameUI) LogManager::LogError("不能删除GameUI层的元素...");
    const Stack* stack = StackOf(uiType);
    return stack && !stack->empty() ? stack->back().Get() : nullptr;
}

void UIStackManager::CloseLastUIWindow(UIType uiType) {
    // The list is not changed here; the entry leaves through `RemoveUI` in the window manager's
    // close step.
    if (UIWindowBase* ui = GetLastUI(uiType)) ui->Close();
}

UIStackManager::Stack* UIStackManager::StackOf(UIType uiType) {
    switch (uiType) {
        case UIType::Fixed: return &fixedStack;
        case UIType::Normal: return &normalStack;
        case UIType::PopUp: return &popupStack;
        case UIType::TopBar: return &topBarStack;
        default: return nullptr;
    }
}

}  // namespace Corvane::UI
