/// The play screen, laid over the board: level or date, score, last pair, coins and the four items. It keeps
/// no state of the game, and is opened anew whenever a board enters, also after a shuffle.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "framework/ui/UIWindowBase.h"
#include "screens/game/play/ItemSlot.h"

namespace Corvane::UI {

class CoinAndTicketBarUI;
class GuideTextBanner;
class LevelGuides;

class GameViewUI final : public UIWindowBase {
public:
    /// The last level on which a normal game's flashlight is free.
    static constexpr int kLastFreeLightLevel = 24;

    ItemSlot hint{ItemType::Hint, {"hintButton", "tips", "hint"}};
    ItemSlot shuffle{ItemType::Shuffle, {"shuffleButton", "shuffle", "shuffle"}};
    ItemSlot bomb{ItemType::Bomb, {"bombButton", "bomb", "bomb"}};
    ItemSlot light{ItemType::Light, {"flashLightButton", "light", "light"}};

    Ref<Transform> top;
    Ref<Transform> bottom;
    Ref<SceneObject> normalNode;
    Ref<SceneObject> challengeNode;
    Ref<Text> levelText;
    Ref<Text> dateText;
    Ref<Text> scoreText;
    Ref<CoinAndTicketBarUI> barUI;
    Ref<Button> pauseButton;
    Ref<Button> helpButton;
    Ref<Button> shopBtn;
    Ref<SceneObject> shopArrow;
    Ref<Image> tile1;
    Ref<Image> tile2;
    Ref<Image> tile1Icon;
    Ref<Image> tile2Icon;
    Ref<Image> lightEffect;
    Ref<Transform> topBound;  ///< Boards are centred between this and the next.
    Ref<Transform> bottomBound;
    Ref<Transform> vfxPosTrans;  ///< Where the golden trails start.
    Ref<LevelGuides> guides;
    Ref<GuideTextBanner> guideBanner;

    void Bind(Fields& fields) override;
    void OnOpen() override;
    void OnCompleteExitAnim() override { ResetLastGameData(); }
    bool OnBackPressed() override;

    /// Ignores whatever is not one of the four items.
    void UpdateItemInfo(ItemType item);
    /// Shows each item as locked, free or counted, by the current level.
    void ItemLockHandler();
    void EnableHintBtn() { hint.button->SetInteractable(true); }
    void DisableHintBtn() { hint.button->SetInteractable(false); }
    /// Dims the items while a bomb is at work.
    void UpdateItemIconsTransparent(bool transparent);

    /// Flashes the screen and lights the board.
    void FlashLightEffect();
    void UpdateFlashLightState();
    void HideLightLabels();
    /// Whether the flashlight is being taught: on its own level, and once more if that lesson was missed.
    static bool IsLightLesson();

    void UpdateScore();
    void ResetLastGameData() { ShowScore(0); }
    void ShowTilePair();
    /// Shows the banner ad on screens that have room for it.
    void RefreshBanner();

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    std::array<ItemSlot*, 4> Slots() { return {&hint, &shuffle, &bomb, &light}; }
    void ShowTitle();
    void ShowScore(int score);

    Scope mItemFade;
    Scope mFlash;
};

}  // namespace Corvane::UI
