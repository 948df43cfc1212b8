/// The banner of the moment a board is won. `Refresh` takes the `Action` that opens the win screen, and
/// the banner runs it as it closes.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class GameWinBannerView final : public UIWindowBase {
public:
    Ref<Transform> bg;
    Ref<ParticleSystem> particle;

    void Bind(Fields& fields) override;
    void OnRefresh(const UIArgs& args) override;
    bool OnBackPressed() override { return true; }  // The win is under way.
};

class GameWinBannerViewMediator final : public WindowMediator<GameWinBannerView> {
public:
    using WindowMediator::WindowMediator;
};

}  // namespace Corvane::UI
