/// The base of a window's mediator: it wires the window's controls and answers its notifications,
/// all in its constructor. It is registered under the window's class name followed by "Mediator".
#pragma once

#include "engine/mvc/Mediator.h"
#include "framework/constants/NotiName.h"
#include "framework/ui/UITypes.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {

template <class Window>
class WindowMediator : public ViewMediator<Window> {
public:
    explicit WindowMediator(Window& view)
        : ViewMediator<Window>(ShortClassName(ClassKey(typeid(Window))) + "Mediator", view) {}

protected:
    /// Each tap on the control plays the click sound and then runs the action.
    void OnClick(Component* control, Action action) {
        CorvaneAPIExtension::OnPointerWithSoundClickAsObservable(control).Subscribe(*this, std::move(action));
    }
};

}  // namespace Corvane::UI
