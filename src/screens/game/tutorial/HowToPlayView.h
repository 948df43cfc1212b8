/// The card that shows a new player the two rules before the first level.
#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class HowToPlayView final : public UIWindowBase {
public:
    Ref<Image> close;

    void Bind(Fields& fields) override;
};

class HowToPlayViewMediator final : public WindowMediator<HowToPlayView> {
public:
    explicit HowToPlayViewMediator(HowToPlayView& view);
};

}  // namespace Corvane::UI
