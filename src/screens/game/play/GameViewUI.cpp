/*
 * Shows the play screen from what the game, player and calendar managers hold, and writes back
 * little more than play time and the flashlight flag. OnOpen redraws it all, because the last
 * board's look may still be there; the other public methods refresh single parts in between. The
 * item methods walk the four slots alike and then make exceptions for the flashlight. Separate
 * scopes let the flash and the item fade be cancelled independently.
 */
#include "screens/game/play/GameViewUI.h"

#include "engine/core/Clock.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/constants/Res.h"
#include "framework/core/LogManager.h"
#include "framework/i18n/I18N.h"
#include "framework/res/AssetLoader.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/ViewExtensions.h"
#include "game/board/TileGameView.h"
#include "game/play/GameManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"
#include "screens/game/tutorial/GuideTextBanner.h"
#include "screens/game/tutorial/LevelGuides.h"
#include "screens/game/widgets/CoinAndTicketBarUI.h"
#include "screens/game/widgets/LevelLabel.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {
namespace {

constexpr float kBorderMeasureDelay = 0.2f;
constexpr double kMinBannerScreenRatio = 1.77;

constexpr float kDimmedItemAlpha = 0.2f;
constexpr float kItemDimSeconds = 0.6f;
constexpr float kItemRecoverSeconds = 0.3f;

constexpr float kFlashAlpha = 0.78f;
constexpr float kFlashSeconds = 0.85f;
constexpr float kBoardLitAt = 0.2f;

/// Dies down, flares once more and goes out.
Curve FlashEase() {
    // Values are the share of the fade done, not brightness. Starting from alpha 0.78, a value of
    // 0.7 leaves 0.234 at a quarter of the time, 0.4 brings it back up to 0.468, and 1 ends at 0.
    return Curve(std::vector<Curve::Key>{{0.0f, 0.0f}, {0.25f, 0.7f}, {0.4f, 0.4f}, {1.0f, 1.0f}});
}

bool IsNormalGame() {
    return GameManager::Instance().GameType() == GameType::Normal;
}

void ShowTile(const Tile& tile, Image& face, Image& icon) {
    face.sprite =
        AssetLoader::LoadSprite(tile.IsGolden() ? "tex_bg_golden" : "tex_bg_white", Tile::SetAtlas());
    icon.sprite = Tile::FaceSprite(tile.Type());
}

}  // namespace

void GameViewUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    for (ItemSlot* slot : Slots()) slot->Bind(fields);
    fields(FIELD(top));
    fields(FIELD(bottom));
    fields(FIELD(normalNode));
    fields(FIELD(challengeNode));
    fields(FIELD(levelText));
    fields(FIELD(dateText));
    fields.Optional(FIELD(scoreText));
    fields(FIELD(barUI));
    fields(FIELD(pauseButton));
    fields(FIELD(helpButton));
    fields(FIELD(shopBtn));
    fields(FIELD(shopArrow));
    fields(FIELD(tile1));
    fields(FIELD(tile2));
    fields(FIELD(tile1Icon));
    fields(FIELD(tile2Icon));
    fields(FIELD(lightEffect));
    fields(FIELD(topBound));
    fields(FIELD(bottomBound));
    fields(FIELD(vfxPosTrans));
    fields(FIELD(guides));
    fields(FIELD(guideBanner));
}

void GameViewUI::OnInit() {
    if (CustomParam::Instance()->isNotchScreen) {
        // Moves relative to the current position, so it belongs in the one-time setup; in OnOpen
        // each new board would push the top bar further down.
        top->SetAnchoredPosition(top->AnchoredPosition() - Vec2(0.0f, ConstDefine::NOTCH_SCR_DOWN_SHIFT));
    }
    // The borders are saved 0.2 seconds after setup, so code reading them earlier does not get
    // this window's values.
    Delay(kBorderMeasureDelay, [this] {
        const float bottomY = bottomBound->Position().y;
        const float topY = topBound->Position().y;
        CustomParam::Instance()->SaveBottomBorderPosY(bottomY);
        CustomParam::Instance()->SaveTopBorderPosY(topY);
        LogManager::LogError("bottomY:", bottomY, " topY:", topY);
    });
}

void GameViewUI::OnOpen() {
    UIWindowBase::OnOpen();
    // The board is looked up when the callback runs, not now, and there may be none by then.
    Timers::NextFrame(*this, [this] {
        if (TileGameView* board = GameManager::Instance().GameView()) {
            board->goldenVFXTrans->SetPosition(vfxPosTrans->Position());
        }
    });
    if (Player().GuideEndABTest202501171()) bottom->SetActive(true);
    // Cancelling the flash also cancels the step that hides lightEffect at its end, so it is
    // hidden by hand here.
    mFlash.Reset();
    lightEffect->SetActive(false);
    shopArrow->SetActive(false);
    guides->HideAll();
    tile1->SetActive(false);
    tile2->SetActive(false);

    SendNotification(NotiName::UPDATE_GAME_VIEW_LEVEL, Player().CurLevel());
    ShowTitle();
    UpdateFlashLightState();
    EnableHintBtn();  // The board before may have gone with its hint still showing.
    UpdateScore();
    ItemLockHandler();
    RefreshBanner();
}

void GameViewUI::ShowTitle() {
    normalNode->SetActive(IsNormalGame());
    challengeNode->SetActive(!IsNormalGame());
    if (IsNormalGame()) {
        levelText->SetActive(true);
        levelText->text = LevelLabel(Player().CurLevel());
    } else if (const auto& date = CalendarChallengeManager::Instance().HasEnterDate()) {
        // Without an entered date the label keeps its earlier text.
        dateText->text = date->ToStringWithDot();
    }
}

void GameViewUI::OnUpdate() {
    GameManager& game = GameManager::Instance();
    if (game.GameState() == GameState::Running) game.SetGameTime(game.GameTime() + Time::Delta());
}

// At a dead end too: the no-moves popup leaves the key to the play screen. Once the last pair is taken the
// win banner is on its way, and would close the pause window at once.
bool GameViewUI::OnBackPressed() {
    // Every path returns true, so the key is used up here even when no window opens.
    if (GameManager::Instance().IsWinUnderWay()) return true;
    if (Windows().GetUI(WindowKeys::GameWinUI) || Windows().GetUI(WindowKeys::CalendarChallengGameWin))
        return true;
    // A pause window on its way out is no longer open, and passes the key by; it must not reopen.
    const UIWindowBase* pause = Windows().GetAnyWindowBase(WindowKeys::PauseViewUI);
    if (pause && pause->ActiveInHierarchy()) return true;
    Windows().OpenUIWindow(WindowKeys::PauseViewUI, kAnimated);
    return true;
}

void GameViewUI::UpdateItemInfo(ItemType item) {
    for (ItemSlot* slot : Slots()) {
        if (slot->terms.item == item) slot->UpdateCount();
    }
}

void GameViewUI::ItemLockHandler() {
    const int level = Player().CurLevel();
    for (ItemSlot* slot : Slots()) {
        if (level < slot->terms.unlockLevel) {
            slot->ShowLocked();
        } else if (level == slot->terms.unlockLevel) {
            // On the level of its lesson the flashlight's price lies hidden under its label.
            if (slot == &light) {
                slot->ShowFreeOverPrice();
            } else {
                slot->ShowFree();
            }
        } else {
            slot->ShowCount();
        }
    }

    // The flashlight stays free long after its lesson.
    const bool lastFree = level == kLastFreeLightLevel && IsNormalGame();
    // Runs after the loop, whose ShowCount would bring the count back. With an unlock level below
    // 23, level 23 shows the infinity sign in any kind of game. Level 24 does so only in a normal
    // game, and only until the flashlight is lit. From 25 on, the count set by the loop stands.
    if (level > light.terms.unlockLevel && (level < kLastFreeLightLevel || lastFree)) {
        light.HideCount();
        light.infinity->SetActive(!lastFree || !GameManager::Instance().IsFlashLight());
    }
}

void GameViewUI::UpdateItemIconsTransparent(bool transparent) {
    // A bomb can finish while the items are still dimming; dropping that fade keeps it from
    // working against the recovery.
    mItemFade.Reset();
    const auto fade = [&](Node root) {
        CorvaneAPIExtension::FadeToChildren(root, transparent ? kDimmedItemAlpha : 1.0f,
                                            transparent ? kItemDimSeconds : kItemRecoverSeconds,
                                            Ease::OutCirc, {}, true)
            .TiedTo(mItemFade);
    };
    for (ItemSlot* slot : Slots()) fade(slot->button);
    fade(light.lock);
}

void GameViewUI::FlashLightEffect() {
    // The previous flash faded this to 0, so it must be raised again each time.
    lightEffect->SetAlpha(kFlashAlpha);
    // Set before the motion starts, so IsFlashLight is already true during the 0.2 seconds until
    // the board lights up. The button is not touched here; that takes UpdateFlashLightState.
    GameManager::Instance().SetIsFlashLight(true);
    Sequence(mFlash)
        .OnStart([this] { lightEffect->SetActive(true); })
        .Append(FadeTo(lightEffect, 0.0f, kFlashSeconds).Ease(FlashEase()))
        .InsertCallback(kBoardLitAt,
                        [] {
                            SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_LIGHT);
                            GameManager::Instance().FlashLight(false, true);
                        })
        .OnComplete([this] { lightEffect->SetActive(false); });
}

void GameViewUI::UpdateFlashLightState() {
    const bool lit = GameManager::Instance().IsFlashLight();
    light.button->SetInteractable(!lit);
    // Outside the lesson the labels stay as ItemLockHandler left them.
    if (lit && IsLightLesson()) HideLightLabels();
}

void GameViewUI::HideLightLabels() {
    light.infinity->SetActive(false);
    light.HideCount();
}

bool GameViewUI::IsLightLesson() {
    const int level = Player().CurLevel();
    // Only the level is checked, not the type of game. Level 24 counts as a lesson for as long as
    // Level12GuideEnd is false.
    return level == ItemTerms::Of(ItemType::Light).unlockLevel ||
           (level == kLastFreeLightLevel && !Player().Level12GuideEnd());
}

void GameViewUI::UpdateScore() {
    ShowScore(GameManager::Instance().Score());
}

void GameViewUI::ShowScore(int score) {
    // The score label is bound as optional, so a layout may lack it.
    if (!scoreText) return;
    std::string text = I18N::T("UI_SCORE_NUMBER", "\n" + I18N::FormatN0(score));
    // The number sits on a line of its own, where a colon after the translated label would be left
    // hanging. This removes every colon in the text, not just the last.
    std::erase(text, ':');
    scoreText->text = std::move(text);
}

void GameViewUI::ShowTilePair() {
    const auto& [first, second] = GameManager::Instance().CurClearTileTuple();
    // The pair is shown whole or not at all. If either tile is missing both images are hidden, and
    // the return below keeps a null tile from being dereferenced.
    const bool complete = first && second;
    tile1->SetActive(complete);
    tile2->SetActive(complete);
    if (!complete) return;
    ShowTile(*first, *tile1, *tile1Icon);
    ShowTile(*second, *tile2, *tile2Icon);
}

void GameViewUI::RefreshBanner() {
    // A ratio of 1.78 passes and 1.6 does not, but a tablet passes with any ratio. A failed check
    // only skips showing the banner; it does not hide one already up.
    const bool hasRoom =
        AdsManager::Instance().IsTablet() || CustomParam::Instance()->screenRatio >= kMinBannerScreenRatio;
    if (ActiveInHierarchy() && hasRoom) GameAdsManager::Instance().ShowBanner();
}

}  // namespace Corvane::UI
