/*
 * Takes the reward box from its resting place to the reward popup. ShowBox sets up the closed box,
 * PlayBoxFly moves and opens it, and an event of the opening animation then calls GetReward, which
 * fades the box and hands out the reward. The flag mOpenBoxAnimCompleted links the last two steps:
 * PlayBoxFly raises it and GetReward lowers it.
 */
#include "game/BoxHandler.h"

#include "engine/scene/Fields.h"
#include "framework/core/GameFacade.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/CorvaneAPIExtension.h"
#include "framework/utils/ViewExtensions.h"
#include "player/Exchange.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

using namespace CorvaneAPIExtension;
using namespace UI;

constexpr std::string_view kLayer = "Normal";
constexpr int kFrontEffectOrder = 10;

constexpr float kRestingScale = 0.3f;
constexpr Vec2 kOpeningPlace{0.0f, 100.0f};
constexpr float kFlySeconds = 1.0f;
constexpr float kDimAlpha = 0.7f;
constexpr float kFadeSeconds = 0.3f;

// The first box is richer than the others.
constexpr int kLastWelcomeLevel = 7;
constexpr uint16_t kWelcomeCoins = 80;

}  // namespace

void BoxHandler::Bind(Fields& fields) {
    fields(FIELD(boxAnimator));
    fields(FIELD(bg));
    fields(FIELD(rootTransform));
    fields(FIELD(item1));
    fields(FIELD(item2));
    fields(FIELD(parImage1));
    fields(FIELD(parImage2));
    fields(FIELD(parNode));
    fields(FIELD(image1));
    fields(FIELD(image2));
}

void BoxHandler::Awake() {
    boxAnimator->onEvent.Subscribe(*this, [this](const std::string& name) {
        if (name == "PlayItemFly") PlayItemFly();
        if (name == "PlayOpenBoxSound") PlayOpenBoxSound();
    });
}

void BoxHandler::OnEnable() {
    Hide(parNode);
    Hide(bg);
    for (Image* light : {parImage1, parImage2}) {
        Hide(light);
        light->color = kWhite;
    }
    SetLayer(image1, kLayer, kFrontEffectOrder);
    // One order lower, 9 against 10, so that image2 sorts behind image1.
    SetLayer(image2, kLayer, kFrontEffectOrder - 1);
}

void BoxHandler::ShowBox(Vec2 pos, int parentSortingOrder) {
    boxAnimator->Play("reset");
    rootTransform->SetAnchoredPosition(pos);
    rootTransform->SetLocalScale({kRestingScale, kRestingScale, 1.0f});
    // The root gets a canvas if it has none; a window at order 5 puts the box at 6.
    SetLayer(GetComponentExt<Canvas>(rootTransform), kLayer, parentSortingOrder + 1);
    // GetReward switches the animator off for its fade, so it has to be switched on again for the
    // next opening.
    boxAnimator->SetEnabled(true);
    Show(rootTransform);
    OpaqueChildren(rootTransform, true);  // The open box too, which was faded out with the last reward.
    Hide(item1);
    Hide(item2);
}

void BoxHandler::PlayBoxFly() {
    Scale(item1, 0.0f);
    Scale(item2, 0.0f);
    // Transparent before it is shown, so that the dimming grows from 0 instead of flashing up.
    bg->SetAlpha(0.0f);
    Show(bg);
    Sequence(*this)
        .Append(FadeTo(bg, kDimAlpha, kFlySeconds).Ease(Ease::OutQuint))
        .Join(ScaleTo(rootTransform, 1.0f, kFlySeconds).Ease(Ease::OutQuint))
        .Join(AnchoredMoveTo(rootTransform, kOpeningPlace, kFlySeconds).Ease(Ease::Linear))
        .OnComplete([this] {
            boxAnimator->Play("open_box_anim");
            // Raised as the animation starts, not when it ends: the event that calls GetReward
            // comes from within the animation and would be ignored without the flag.
            mOpenBoxAnimCompleted = true;
        });
}

void BoxHandler::GetReward() {
    if (!mOpenBoxAnimCompleted) return;
    mOpenBoxAnimCompleted = false;
    boxAnimator->SetEnabled(false);
    parImage1->SetAlpha(0.0f);
    parImage2->SetAlpha(0.0f);
    FadeWithChildren(rootTransform, 0.0f, kFadeSeconds, Ease::Linear, [this] {
        Hide(parNode);
        HandOutReward();
        GameFacade::Instance().SendNotification(NotiName::CLOSE_LEVEL_BOX_BG);
        Windows().ForceUnlockTouch();
    });
}

void BoxHandler::HandOutReward() const {
    // The popup grants the reward as it opens, and the box is emptied with it.
    Exchange::Claim([this] {
        Player().SetBoxOpenCount(0);
        Windows().OpenUIWindow(WindowKeys::ChapRewardUI, kAnimated).Refresh({GetRandomReward(), "level_box"});
    });
}

RewardDataWrapper BoxHandler::GetRandomReward() const {
    // Up to level 7 the box gives 80 coins. From level 8 on the weights decide, and the single
    // entry at index 0 gives 50 coins. Each key in mWeights must be a valid index into
    // mRewardList, since at() throws for any other.
    if (Player().CurLevel() <= kLastWelcomeLevel) return {ItemType::Coin, kWelcomeCoins, false};
    const auto [type, count] = mRewardList.at(GetRandomWithWeight(mWeights));
    return {type, count, false};
}

}  // namespace TileGame::Scripts
