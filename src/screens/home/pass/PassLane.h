/// One half of a stage's row in the pass window: a reward, its collect button and its preview bubble.
/// In a template every part's name starts with the lane's side, as in `leftCollect` and `rightCollect`.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "screens/home/pass/PassBubble.h"

namespace Corvane::UI {

/// What a reward holds: the parts of a box or pack, or else the item itself. Counts are times `factor`.
std::vector<GeneralReward> BuildRewardData(const PassItemInfo& info, int factor = 1);

class PassLane {
public:
    /// The left lane is free and the right one paid.
    enum class Side { Left, Right };

    Ref<Button> bg;
    Ref<Button> collect;
    PassBubble bubble;

    explicit PassLane(Side side) : mSide(side) {}

    void Bind(Fields& fields);

    /// Shows a reward, as neither collectable nor collected.
    void InitItem(const PassItemInfo& info);
    const std::optional<PassItemInfo>& Info() const { return mInfo; }
    /// Whether the player has earned this lane's reward of the stage, collected or not.
    bool IsUnlocked(int stage) const;
    void UpdateCollectState(int stage) const;
    /// Grants the reward and records it as collected.
    void GetRewards(int stage) const;

    /// Fills the bubble with the parts of a box or pack. For a single item it makes room for a line of
    /// text instead, and gives false.
    bool PreviewParts() const;

    /// The picture of the first known pair among a pack's parts, or none.
    static SpritePtr GetPackImage(const PassItemInfo& info);

private:
    bool IsPaid() const { return mSide == Side::Right; }
    std::string SideName() const { return IsPaid() ? "right" : "left"; }
    void ShowCollectState(bool collectable, bool collected) const;
    void ShowItem(SpritePtr picture, bool isPack) const;

    Side mSide;
    std::optional<PassItemInfo> mInfo;

    Ref<SceneObject> mCollectHintParticle;
    Ref<SceneObject> mGetChecked;
    Ref<SceneObject> mMask;
    Ref<SceneObject> mCoinNode;
    Ref<Text> mCoinText;
    Ref<SceneObject> mBoxNode;
    Ref<Image> mBoxImage;
    Ref<Transform> mItemNode;
    Ref<Image> mItemImage;
    Ref<Text> mItemText;
    Ref<SceneObject> mItemListNode;
};

}  // namespace Corvane::UI
