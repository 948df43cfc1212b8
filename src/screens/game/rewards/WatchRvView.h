/// Offers free coins for a rewarded video. The ad rules hand them out when it has been watched.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class WatchRvView final : public UIWindowBase {
public:
    Ref<Button> watchRvButton;
    Ref<Button> closeButton;

    void Bind(Fields& fields) override;
    void OnClose() override;
};

class WatchRvViewMediator final : public WindowMediator<WatchRvView> {
public:
    explicit WatchRvViewMediator(WatchRvView& view);
};

}  // namespace Corvane::UI
