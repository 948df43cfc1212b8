/*
 * Draws one reward of a stage, pays it out and fills its preview. The side decides the names of
 * the bound parts, the places of the pictures and which PassManager records are used. InitItem
 * stores the reward and picks one of three nodes, for coins, boxes or everything else;
 * UpdateCollectState has to follow, since InitItem resets the collect button and check mark. Claim
 * and preview both build their list from the stored reward with BuildRewardData, so the bubble
 * names what the claim grants.
 */
#include "screens/home/pass/PassLane.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Fields.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18N.h"
#include "framework/res/AssetLoader.h"
#include "framework/ui/UIHelper.h"
#include "player/Exchange.h"
#include "player/PassManager.h"
#include "screens/game/rewards/CommonFloatItems.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

using enum ItemType;

struct PackPicture {
    ItemType first;
    ItemType second;
    const char* sprite;
};

// Searched from the top, so the order decides when a pack fits several pairs: one with a light, a
// bomb and a hint gets "tex_hint_bomb", which comes before the other two matches. The order of the
// parts in the pack does not matter.
constexpr PackPicture kPackPictures[] = {
    {Bomb, Coin, "tex_bomb_coin"},         {Bomb, Hint, "tex_hint_bomb"},
    {Bomb, Light, "tex_light_bomb"},       {Bomb, Shuffle, "tex_shuffle_bomb"},
    {Light, Coin, "tex_light_coin"},       {Light, Hint, "tex_light_hint"},
    {Light, Shuffle, "tex_shuffle_light"}, {Shuffle, Hint, "tex_shuffle_hint"},
    {Shuffle, Coin, "tex_shuffle_coin"},   {Hint, Coin, "tex_hint_coin"},
};

struct ItemPlaces {
    Vec2 single;
    Vec2 pack;
};

constexpr ItemPlaces kFreePlaces{{0.0f, 0.0f}, {0.0f, -16.0f}};
constexpr ItemPlaces kPaidPlaces{{30.0f, 16.0f}, {30.0f, -11.0f}};
constexpr float kTipBubbleWidth = 670.0f;
// The reward modes of the analytics.
constexpr int kFreeMode = 0;
constexpr int kPaidMode = 1;

bool HasParts(const PassItemInfo& info) {
    return info.itemType == Box || info.itemType == Pack;
}

}  // namespace

std::vector<GeneralReward> BuildRewardData(const PassItemInfo& info, int factor) {
    std::vector<GeneralReward> rewards;
    // A single item is wrapped in a list of one, so that it takes the same path as the parts of a
    // pack. With a factor of 2, a pack of 3 hints and 1 bomb gives 6 hints and 2 bombs.
    for (const PassItemInfo& part : HasParts(info) ? info.containsItems : std::vector{info}) {
        // Parts of type None are dropped, so the list can be shorter than the pack, or empty.
        if (part.itemType != None) rewards.push_back({part.itemType, part.itemNum * factor});
    }
    return rewards;
}

void PassLane::Bind(Fields& fields) {
    const auto bind = [&](const char* name, auto& member) { fields(SideName() + name, member); };
    bind("Bg", bg);
    bind("Collect", collect);
    bind("CollectHintParticle", mCollectHintParticle);
    bind("GetChecked", mGetChecked);
    bind("Mask", mMask);
    bind("CoinNode", mCoinNode);
    bind("CoinText", mCoinText);
    bind("BoxNode", mBoxNode);
    bind("BoxImage", mBoxImage);
    bind("ItemNode", mItemNode);
    bind("ItemImage", mItemImage);
    bind("ItemText", mItemText);
    bind("ItemRewardNode", bubble.node);
    bind("ItemRewardBgTrans", bubble.background);
    bind("ItemRewards", bubble.cells);
    bind("ItemListNode", mItemListNode);
}

void PassLane::InitItem(const PassItemInfo& info) {
    mInfo = info;
    ShowCollectState(false, false);
    if (info.itemType == None) return;

    mCoinNode->SetActive(info.itemType == Coin);
    mBoxNode->SetActive(info.itemType == Box);
    mItemNode->SetActive(info.itemType != Coin && info.itemType != Box);
    if (info.itemType == Coin) {
        mCoinText->text = I18N::FormatN0(info.itemNum);
    } else if (info.itemType == Box) {
        // A paid box is pictured by its number of parts, so three parts ask for picture 2; free
        // boxes all use picture 1.
        mBoxImage->sprite =
            UIHelper::GetBoxPng(IsPaid() ? static_cast<int>(info.containsItems.size()) - 1 : 1);
    } else if (info.itemType == Pack) {
        ShowItem(GetPackImage(info), true);
    } else {
        ShowItem(UIHelper::GetItemSprite(info.itemType), false);
        mItemText->text = "x" + I18N::FormatN0(info.itemNum);
    }
}

void PassLane::ShowItem(SpritePtr picture, bool isPack) const {
    const ItemPlaces& places = IsPaid() ? kPaidPlaces : kFreePlaces;
    mItemNode->SetAnchoredPosition(isPack ? places.pack : places.single);
    // A pack mixes several items, so no single count would fit it.
    mItemText->SetActive(!isPack);
    // A pack without a known pair ends here: its position and hidden count are set, and the image
    // keeps its last sprite.
    if (!picture) return;
    mItemImage->sprite = std::move(picture);
    mItemImage->SetNativeSize();
}

SpritePtr PassLane::GetPackImage(const PassItemInfo& info) {
    const auto holds = [&info](ItemType type) {
        return std::ranges::count(info.containsItems, type, &PassItemInfo::itemType) > 0;
    };
    for (const auto& [first, second, sprite] : kPackPictures) {
        if (holds(first) && holds(second)) return AssetLoader::LoadSprite(sprite, Res::ATLAS_PASS);
    }
    return nullptr;
}

bool PassLane::IsUnlocked(int stage) const {
    const PassManager& pass = PassManager::Instance();
    return IsPaid() ? pass.IsRightIndexUnlock(stage) : pass.IsLeftIndexUnlock(stage);
}

void PassLane::UpdateCollectState(int stage) const {
    const PassManager& pass = PassManager::Instance();
    const bool unlocked = IsUnlocked(stage);
    const bool collected = IsPaid() ? pass.IsPayCollected(stage) : pass.IsFreeCollected(stage);
    // Both states require the reward to be earned, so an unearned one shows neither the button nor
    // the check mark.
    ShowCollectState(unlocked && !collected, unlocked && collected);
}

void PassLane::ShowCollectState(bool collectable, bool collected) const {
    collect->SetActive(collectable);
    mCollectHintParticle->SetActive(collectable);
    mGetChecked->SetActive(collected);
    mMask->SetActive(collected);
}

// Callers must make sure that the reward is earned and not yet collected. In the pass window the
// collect button does that, as it is shown in no other state.
void PassLane::GetRewards(int stage) const {
    if (!mInfo) return;
    PassManager& pass = PassManager::Instance();
    Exchange::Claim([&] {  // The reward and the mark that it was collected.
        // The picture flies from the collect button; the label for stage 4 of the free lane is
        // "pass_reward_left_4".
        CommonFloatItems::Take().ShowFloat(BuildRewardData(*mInfo), collect->transform().Position(),
                                           fmt::format("pass_reward_{}_{}", SideName(), stage));
        IsPaid() ? pass.SetPayCollected(stage) : pass.SetFreeCollected(stage);
    });
    // Comes after the claim, so that the new mark is read and the check mark replaces the button.
    UpdateCollectState(stage);
    GameLogManager::Instance().SendGetPassRewardLog(IsPaid() ? kPaidMode : kFreeMode, stage);
}

bool PassLane::PreviewParts() const {
    const bool hasParts = mInfo && HasParts(*mInfo);
    mItemListNode->SetActive(hasParts);
    if (hasParts) {
        // Three free parts take 3 * 116 + 180 = 528 units. Two paid ones would take 422 and get
        // the least width of 450.
        bubble.ShowParts(BuildRewardData(*mInfo),
                         IsPaid() ? PassBubble::kPaidPadding : PassBubble::kFreePadding);
    } else {
        bubble.SetWidth(kTipBubbleWidth);
    }
    return hasParts;
}

}  // namespace Corvane::UI
