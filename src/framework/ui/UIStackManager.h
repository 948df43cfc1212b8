/// The part of the window manager that lists the shown windows of each type in the order they opened.
/// GameUI and Upper windows are in no list.
#pragma once

#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI {

class UIStackManager final : public Component {
public:
    void PushBackUI(UIWindowBase& ui);
    /// Removes its first occurrence.
    void RemoveUI(UIWindowBase& ui);
    UIWindowBase* GetUI(std::string_view uiClassName) const;
    UIWindowBase* GetLastUI(UIType uiType);
    void CloseLastUIWindow(UIType uiType);

private:
    using Stack = std::vector<Ref<UIWindowBase>>;

    Stack* StackOf(UIType uiType);

    Stack fixedStack;
    Stack normalStack;
    Stack popupStack;
    Stack topBarStack;
};

}  // namespace Corvane::UI
