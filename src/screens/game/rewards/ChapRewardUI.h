/// The popup through which every bundle of rewards is handed out. The bundle is the player's from the
/// moment of `Refresh({bundle, source})` (`RewardHandout`); the popup only shows it, and collecting shows it
/// flying home (`ItemFlight`, `CoinFlight`). A third argument, an `Action`, runs when the popup has closed.
#pragma once

#include <array>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowMediator.h"
#include "player/RewardDataWrapper.h"
#include "screens/game/rewards/GrantReward.h"
#include "screens/game/rewards/RewardFlights.h"
#include "screens/game/rewards/RewardSlot.h"

namespace Corvane::UI {

class ChapRewardUI final : public UIWindowBase {
public:
    Ref<Text> coinNumText;
    Ref<HorizontalLayout> upLayout;
    Ref<RewardSlot> left, middle, middle1, right;
    Ref<Image> coinIcon;  ///< Its parent is the row that holds the coins when all four slots hold items.
    Ref<Text> coinText;
    Ref<Button> doubleGetButton;
    Ref<Button> normalGetButton;     ///< Beside the double button.
    Ref<Button> normalMidGetButton;  ///< On its own.
    Ref<Transform> twiceRewardTips;
    Ref<CanvasGroup> buttons;
    SpritePtr bombSprite, hintSprite, shuffleSprite, lightSprite, coinSprite;
    Ref<Transform> itemFlyEndTrans;
    Ref<Transform> coinFlyEndTrans;
    Ref<CanvasGroup> targets;  ///< What the rewards fly to; it fades with the mask.
    Ref<Transform> basket;     ///< Comes up to catch the items.

    std::string rewardPos;  ///< The source of the bundle.
    bool showDoubleButton = false;
    bool GotItButtonClicked = false;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnRefresh(const UIArgs& args) override;
    bool OnBackPressed() override { return true; }  // The reward has to be collected.
    void EnterAnim(UIAnimCallBack animComplete) override;
    void ExitAnim(UIAnimCallBack animComplete) override;
    void OnClose() override;

    /// Grants the bundle a second time and shows the doubled counts.
    void ReceiveTwiceRewardHandler();
    /// Flies the rewards home, then calls back once.
    void PlayCollectAnim(Action callback);

private:
    std::array<RewardSlot*, 4> Slots() const { return {left, middle, middle1, right}; }
    std::array<Button*, 3> Buttons() const { return {doubleGetButton, normalGetButton, normalMidGetButton}; }
    /// The slots that a bundle of so many parts fills, in order.
    std::vector<RewardSlot*> SlotsFor(size_t parts) const;
    const RewardDataWrapper& Bundle() const { return mData->Bundle(); }
    SpritePtr SpriteOf(ItemType type) const;
    CanvasGroup& CoinRow() const;

    void ShowButtons();
    void PlaceSlots(bool rollFromHalf);
    /// From where the coins are shown, which depends on the bundle's size.
    CoinFlight::Route CoinRoute(size_t parts);
    void Reset();

    std::optional<RewardHandout> mData;
    Action mCloseCallback;
    ItemFlight mItemFlight;
    CoinFlight mCoinFlight;
    Scope mShowing;
};

class ChapRewardUIMediator final : public WindowMediator<ChapRewardUI> {
public:
    explicit ChapRewardUIMediator(ChapRewardUI& view);

private:
    void Collect();
};

}  // namespace Corvane::UI
