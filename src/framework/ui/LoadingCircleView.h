/// A flipping circle for a wait of unknown length.
#pragma once

#include "engine/anim/Tween.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class LoadingCircleView final : public UIWindowBase {
public:
    Ref<Transform> circleLoading;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnClose() override;

private:
    Sequence mSequence;
};

class LoadingCircleViewMediator final : public WindowMediator<LoadingCircleView> {
public:
    using WindowMediator::WindowMediator;
};

}  // namespace Corvane::UI
