/// The base of a window's mediator: it wires the window's controls and answers its notifications,
/// all in its constructor. It is registered under the window's class name followed by "Mediator".
#pragma once

#include <utility>

#include "engine/mvc/Mediator.h"
#include "engine/ui/Toggle.h"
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

    /// Hears each change of the switch, but not the state that it has now.
    void OnSwitch(Toggle& toggle, std::function<void(bool)> handler) {
        const auto first = std::make_shared<bool>(true);
        toggle.onValueChanged.Subscribe(*this, [first, handler = std::move(handler)](bool on) {
            if (!std::exchange(*first, false)) handler(on);
        });
    }
};

}  // namespace Corvane::UI
