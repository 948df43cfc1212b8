/*
 * Shows a bundle of rewards in up to four slots, lets the player double it for a video, and flies
 * it to the basket and the coin balance. OnOpen clears the last showing, OnRefresh takes the
 * bundle and lays out the slots, and EnterAnim brings them in. The mediator's Collect starts the
 * flights, whose end closes the popup; ExitAnim then calls the opener back. Most animations are
 * tied to mShowing, so Reset can end them together.
 */
#include "screens/game/rewards/ChapRewardUI.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18N.h"
#include "framework/scene/CustomParam.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

using CorvaneAPIExtension::GetComponentExt;

constexpr float kMaskAlpha = 0.84f;
constexpr float kButtonDelay = 0.4f;
constexpr float kButtonFadeSeconds = 0.1f;
constexpr float kTipShake = 0.1f;
constexpr float kTipShakeSeconds = 4.0f;

constexpr size_t kFullBundle = 5;  // All four items and coins.
constexpr float kSpacing = 160.0f;
constexpr float kPairSpacing = 270.0f;
constexpr float kCrowdedScale = 0.8f;
// Indexed by slots used less one: one slot gives 1.55, two give 1.2, three or four give 1.0.
constexpr float kRowScales[] = {1.55f, 1.2f, 1.0f, 1.0f};  // By slots used: few rewards are shown large.

/// From the coins' slot to the bend of their path, in world units.
Vec3 BendFor(size_t parts) {
    if (parts == 1) return {-3.5f, 1.7f, 0.0f};
    return parts == kFullBundle ? Vec3(-3.0f, 3.5f, 0.0f) : Vec3(-5.5f, 3.5f, 0.0f);
}

Tween PopIn(Node node) {
    const AnimationParam& pop = CustomParam::Instance()->rewardComeoutAnimParam;
    return ScaleTo(node, 1.0f, pop.Duration).Ease(pop.AnimationCurve);
}

}  // namespace

void ChapRewardUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(coinNumText));
    fields(FIELD(upLayout));
    fields(FIELD(left));
    fields(FIELD(middle));
    fields(FIELD(middle1));
    fields(FIELD(right));
    fields(FIELD(coinIcon));
    fields(FIELD(coinText));
    fields(FIELD(doubleGetButton));
    fields(FIELD(normalGetButton));
    fields(FIELD(normalMidGetButton));
    fields(FIELD(twiceRewardTips));
    fields(FIELD(buttons));
    fields(FIELD(bombSprite));
    fields(FIELD(hintSprite));
    fields(FIELD(shuffleSprite));
    fields(FIELD(lightSprite));
    fields(FIELD(coinSprite));
    fields(FIELD(itemFlyEndTrans));
    fields(FIELD(coinFlyEndTrans));
    fields(FIELD(targets));
    fields(FIELD(basket));
}

void ChapRewardUI::OnOpen() {
    UIWindowBase::OnOpen();
    Reset();
    coinNumText->text = I18N::FormatN0(Player().Coins());
    normalGetButton->SetActive(false);
    for (RewardSlot* slot : Slots()) slot->Open();
    // Lets the collect buttons work again, since the first press of the last showing left this
    // set.
    GotItButtonClicked = false;
}

void ChapRewardUI::OnRefresh(const UIArgs& args) {
    const auto* bundle = args.Find<RewardDataWrapper>(0);
    if (!bundle) return;
    rewardPos = args.Get<std::string>(1);
    showDoubleButton = bundle->CanDouble();
    ShowButtons();
    // The callback counts only when exactly three arguments came; otherwise one left from before
    // is dropped.
    mCloseCallback = args.Size() == 3 ? args.Get<Action>(2) : nullptr;
    if (bundle->isChapReward) GameLogManager::Instance().SendPopupLog("ShowChapterBonus");
    mData.emplace(*bundle, rewardPos);

    if (bundle->GetRewardTupples().empty()) {
        // There is nothing to collect, so no flight would ever close the popup.
        const Action closed = std::exchange(mCloseCallback, nullptr);
        // The callback has been taken out already, so ExitAnim finds none if this close runs it,
        // and the opener is called once.
        Close(kInstant);
        if (closed) closed();
        return;
    }
    PlaceSlots(false);
    // Places the slots at once rather than at the next layout pass, so positions read from now on
    // are the final ones.
    Layout::RebuildNow(upLayout->transform());
}

void ChapRewardUI::ReceiveTwiceRewardHandler() {
    // The video's reward can arrive after Reset has dropped the bundle, and there is then nothing
    // to double.
    if (!mData) return;
    mData->Double();
    showDoubleButton = false;
    ShowButtons();
    // Half of a doubled count is the count shown before, so a 3 that became 6 rolls up from 3.
    PlaceSlots(true);
}

void ChapRewardUI::ShowButtons() {
    doubleGetButton->SetActive(showDoubleButton);
    normalGetButton->SetActive(showDoubleButton);
    normalMidGetButton->SetActive(!showDoubleButton);
    // Ends the earlier shake first, so a second call does not stack another endless one. The scale
    // is set back because a stopped shake can leave it off 1.
    Tweens::Kill(twiceRewardTips);
    twiceRewardTips->SetLocalScale(1.0f);
    if (!showDoubleButton) return;
    ShakeScale(twiceRewardTips, kTipShake, kTipShakeSeconds, {.vibrato = 5}).Loops(kForever).TiedTo(mShowing);
}

std::vector<RewardSlot*> ChapRewardUI::SlotsFor(size_t parts) const {
    switch (parts) {
        case 1: return {middle};
        case 2: return {middle, middle1};
        case 3: return {left, middle, right};
        // Serves four rewards and five alike: in a full bundle the four items take the slots and
        // the coins go to a row of their own.
        default: return {left, middle, middle1, right};
    }
}

SpritePtr ChapRewardUI::SpriteOf(ItemType type) const {
    switch (type) {
        case ItemType::Bomb: return bombSprite;
        case ItemType::Hint: return hintSprite;
        case ItemType::Shuffle: return shuffleSprite;
        case ItemType::Light: return lightSprite;
        default: return coinSprite;
    }
}

CanvasGroup& ChapRewardUI::CoinRow() const {
    return GetComponentExt<CanvasGroup>(coinIcon->transform().Parent());
}

void ChapRewardUI::PlaceSlots(bool rollFromHalf) {
    const auto rewards = Bundle().GetRewardTupples();
    if (rewards.empty()) return;
    const std::vector<RewardSlot*> used = SlotsFor(rewards.size());
    upLayout->spacing = Vec2(used.size() == 2 ? kPairSpacing : kSpacing);
    upLayout->transform().SetLocalScale(kRowScales[used.size() - 1]);
    for (RewardSlot* slot : Slots()) slot->SetActive(std::ranges::count(used, slot) > 0);
    // Runs over the slots, not the rewards. With five rewards the first four are filled in and the
    // fifth is left to the coin row, which relies on the coins coming last in the bundle.
    for (size_t i = 0; i < used.size(); ++i) {
        const auto [type, count] = rewards[i];
        used[i]->transform().SetLocalScale(used.size() == Slots().size() ? kCrowdedScale : 1.0f);
        used[i]->Fill(type, count, SpriteOf(type), rollFromHalf);
    }
    CoinRow().SetActive(rewards.size() == kFullBundle);
    coinText->text = I18N::FormatN0(Bundle().coinNum);
}

// The end of this animation is not reported: no opener waits for it.
void ChapRewardUI::EnterAnim(UIAnimCallBack /*animComplete*/) {
    // Reset leaves everything at its final look, so the entrance has to hide the parts before it
    // brings them in.
    bgMask->SetAlpha(0.0f);
    targets->alpha = 0.0f;
    uiRoot->transform().SetLocalScale(0.0f);
    const Sequence entering =
        Sequence(Transition())
            .TiedTo(mShowing)
            .Append(WindowFade(bgMask, kMaskAlpha))
            .Join(WindowFade(targets, 1.0f))
            .AppendCallback([] { SendNotification(NotiName::PLAY_SOUND, Res::SOUND_OPEN_LEVEL_BOX); })
            .Append(PopIn(uiRoot))
            .AppendCallback([this] { std::ranges::for_each(Slots(), &RewardSlot::Breathe); })
            .AppendInterval(kButtonDelay);
    // Taken before any button is added, so all of them pop in together; appending them would play
    // one after another.
    const float buttonsAt = entering.Duration();
    for (Button* button : Buttons()) {
        button->transform().SetLocalScale(0.0f);
        entering.Insert(buttonsAt, PopIn(button));
    }
}

void ChapRewardUI::PlayCollectAnim(Action callback) {
    if (!mData) return;
    // A video started now would end after the popup has gone.
    buttons->interactable = false;
    FadeTo(buttons, 0.0f, kButtonFadeSeconds).Ease(Ease::Linear).TiedTo(mShowing);

    const size_t parts = Bundle().GetRewardTupples().size();
    const int coins = Bundle().coinNum;
    std::vector<RewardSlot*> items = SlotsFor(parts);
    // With three rewards that include coins, the left and middle slots fly as items and the right
    // one is left for the coins. A full bundle keeps all four slots, and coins alone leave no
    // items to fly.
    if (coins > 0) items.resize(parts - 1);  // The coins come last.
    if (!items.empty()) {
        // The callback goes to one flight only, the coins' when there are any, so the popup is
        // closed once.
        mItemFlight.Start(items, *basket, *itemFlyEndTrans, mShowing, coins > 0 ? nullptr : callback);
    }
    if (coins > 0) mCoinFlight.Start(CoinRoute(parts), coins, mShowing, std::move(callback));
}

CoinFlight::Route ChapRewardUI::CoinRoute(size_t parts) {
    const bool inRow = parts == kFullBundle;
    // Outside a full bundle the coins sit in the last slot used, so their flight starts there and
    // works on that slot's count and group. In a full bundle the coin row takes its place.
    RewardSlot& slot = *SlotsFor(parts).back();
    const Vec3 from = inRow ? coinIcon->transform().Position() : slot.transform().Position();
    return {.from = from,
            .bend = from + BendFor(parts),
            .to = coinFlyEndTrans->Position(),
            .count = inRow ? *coinText : *slot.count,
            .group = inRow ? CoinRow() : *slot.group,
            .balance = *coinNumText,
            .layer = transform()};
}

void ChapRewardUI::ExitAnim(UIAnimCallBack animComplete) {
    const AnimationParam& fade = CustomParam::Instance()->windowFadeToParam;
    Sequence(Transition())
        .Append(ScaleTo(uiRoot, 0.0f, fade.Duration).Ease(fade.AnimationCurve))
        .Join(WindowFade(GetComponentExt<CanvasGroup>(uiRoot), 0.0f))
        .Join(WindowFade(bgMask, 0.0f))
        .Join(WindowFade(targets, 0.0f))
        .OnComplete([this, animComplete = std::move(animComplete)] {
            // Taken out before animComplete, so nothing that call sets off can clear it or run it
            // a second time. The opener hears last, when the window has reported its end.
            const Action closed = std::exchange(mCloseCallback, nullptr);
            animComplete();
            if (closed) closed();
        });
}

void ChapRewardUI::OnClose() {
    Reset();
    UIWindowBase::OnClose();
    // Reset does not touch rewardPos, so it can still be compared here.
    if (rewardPos == "surprise_gift") SendNotification(NotiName::SHOW_WIN_BOX);
}

/// Ends whatever the last showing set going and undoes what its animations left.
void ChapRewardUI::Reset() {
    // Goes first, so that no tween of the old showing writes over the values set below.
    mShowing.Reset();
    mData.reset();
    mItemFlight.Reset();
    mCoinFlight.Reset();
    for (RewardSlot* slot : Slots()) slot->Close();
    Tweens::Kill(coinNumText);
    Tweens::Kill(coinText);

    bgMask->SetAlpha(kMaskAlpha);
    uiRoot->transform().SetLocalScale(1.0f);
    // The exit fades the root and the targets, and collecting fades the buttons; without this they
    // would still be invisible at the next opening.
    GetComponentExt<CanvasGroup>(uiRoot).alpha = CoinRow().alpha = targets->alpha = buttons->alpha = 1.0f;
    buttons->interactable = true;
    for (Button* button : Buttons()) button->transform().SetLocalScale(1.0f);
    basket->SetLocalScale(0.0f);
}

ChapRewardUIMediator::ChapRewardUIMediator(ChapRewardUI& view) : WindowMediator(view) {
    // The press only asks for the video. Doubling waits for JUST_RECEIVE_BY_CHAP_REWARD, so a
    // video that brings no such notification changes nothing.
    OnClick(view.doubleGetButton, [] { GameAdsManager::Instance().ShowRvAds(ConstDefine::TWICE_REWARD); });
    OnClick(view.normalGetButton, [this] { Collect(); });
    OnClick(view.normalMidGetButton, [this] { Collect(); });
    On(NotiName::JUST_RECEIVE_BY_CHAP_REWARD, [this] { View().ReceiveTwiceRewardHandler(); });
}

void ChapRewardUIMediator::Collect() {
    // The first press finds false and goes on; later ones, from either button, find true and stop,
    // so the flights start once per showing.
    if (std::exchange(View().GotItButtonClicked, true)) return;
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_GETCOIN);
    View().PlayCollectAnim([this] {
        View().Close();
        if (View().rewardPos == "level_box") SendNotification(NotiName::TRIGGER_TWEEN_AFTER_WIN_BOX_OPENED);
    });
}

}  // namespace Corvane::UI
