/// The base of the windows that explain a feature in pictures. A tap anywhere closes them.
#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/WindowMediator.h"
#include "screens/home/dialogs/CloseAndDestroy.h"

namespace Corvane::UI {

class PictureHelpView : public UIWindowBase {
public:
    /// Dims the screen more than a dialog does, as the pictures stand on no panel.
    void EnterAnim(UIAnimCallBack animComplete) override;
};

template <class Window>
class PictureHelpViewMediator : public WindowMediator<Window> {
public:
    explicit PictureHelpViewMediator(Window& view) : WindowMediator<Window>(view) {
        this->OnClick(view.bgMask, [&view] { CloseAndDestroy(view); });
    }
};

}  // namespace Corvane::UI
