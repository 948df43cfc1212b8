/// The level box of the win screen. It waits, small and closed, at the end of its bar; when the bar is
/// full it flies to the middle of the screen, opens, and hands its reward to the reward popup.
#pragma once

#include <map>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/RewardDataWrapper.h"

namespace TileGame::Scripts {

class BoxHandler final : public Component {
public:
    /// Has the states "reset" and "open_box_anim"; the events of the latter name the hooks below.
    Ref<Animator> boxAnimator;
    Ref<Image> bg;  ///< Dims the screen behind the opening box.
    Ref<Transform> rootTransform;
    Ref<Image> item1, item2;          ///< The rewards that jump out.
    Ref<Image> parImage1, parImage2;  ///< The light behind the open box.
    Ref<SceneObject> parNode;
    Ref<Canvas> image1, image2;  ///< Effects in front of the box.

    void Bind(Fields& fields) override;

    /// Shows the closed box at an anchored position, just above its window.
    void ShowBox(Vec2 pos, int parentSortingOrder);
    Vec2 GetOriPos() const { return rootTransform->AnchoredPosition(); }
    void PlayBoxFly();
    RewardDataWrapper GetRandomReward() const;

    // Hooks of the opening animation.
    void PlayItemFly() { GetReward(); }
    void PlayOpenBoxSound() {}  // The reward popup makes the sound.

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Acts once for each opening.
    void GetReward();
    /// Empties the box and opens the popup, which grants the reward as it opens, in one save: no box is
    /// found empty without its reward, nor still full once it has paid.
    void HandOutReward() const;

    bool mOpenBoxAnimCompleted = false;
    std::vector<std::pair<ItemType, uint16_t>> mRewardList{{ItemType::Coin, 50}};
    std::map<int, int> mWeights{{0, 100}};  // By index into the list.
};

}  // namespace TileGame::Scripts
