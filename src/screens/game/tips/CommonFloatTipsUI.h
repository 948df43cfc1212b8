/// A short message that rises from the middle of the screen and fades. It is pooled rather than opened:
/// see `UIManager::PushMessage`.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindowBase.h"

namespace Corvane::UI {

class CommonFloatTipsUI final : public UIWindowBase {
public:
    Ref<Text> msgText;
    Ref<Image> msgBg;

    void Bind(Fields& fields) override;

    void Init(std::string msg);
    /// Calls back once the tip has risen far enough for the next one to start.
    void Show(Action callback);
    using UIWindowBase::Show;
};

}  // namespace Corvane::UI
