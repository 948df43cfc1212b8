/// Hands over the one-time starter gift of coins.
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"

namespace Corvane::UI {

class InitCoinView final : public UIWindowBase {
public:
    static constexpr int kGiftCoins = 1000;

    Ref<Button> getCoinBtn;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    bool OnBackPressed() override { return true; }  // The gift must not be lost by accident.
};

class InitCoinViewMediator final : public WindowMediator<InitCoinView> {
public:
    explicit InitCoinViewMediator(InitCoinView& view);

private:
    void TakeGift();
};

}  // namespace Corvane::UI
