/*
 * Presents a won level and leads on to the next. OnOpen shows the state from before the win, then
 * one sequence plays title, points and box bar. If the bar does not fill, the sequence goes on to
 * the ending and the offers that are due; if it does, the box flies out and the ending waits for a
 * notification that it has been opened. Two guards hold the player off: the window manager's touch
 * lock until the bar has run, and isLockTouch, which the mediator checks for its buttons, while a
 * box is pending.
 */
#include "screens/game/win/GameWinUI.h"

#include "engine/scene/Fields.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/i18n/I18N.h"
#include "framework/res/ThemeImages.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "game/board/RootGameView.h"
#include "game/play/GameManager.h"
#include "player/ActivityManager.h"
#include "player/UserProxy.h"
#include "screens/game/widgets/LevelLabel.h"
#include "services/device/RateController.h"

namespace Corvane::UI {
namespace {

constexpr Vec3 kFingertip{170.0f, 0.0f, 0.0f};  // On the button, beside its label.
constexpr float kAfterBoxPause = 0.3f;

constexpr int kPassAnnouncementLevel = 26;
constexpr int kFirstGiftLevel = 11;
constexpr int kSecondGiftLevel = 25;
constexpr int kTooRichForGift = 1000;

/// Endless levels have no number, and so need only one of the spaces round it.
std::string TitleFor(int level) {
    std::string title = I18N::T("UI_LEVELNUMBER_COMPLETED", IsEndless(level) ? "" : std::to_string(level));
    // A text such as "Level {0} completed" with an empty number has two spaces in a row, and one
    // is removed. A title without such a pair stays as it is.
    if (const size_t gap = title.find("  "); gap != std::string::npos) title.erase(gap, 1);
    return title;
}

// The level must match exactly: at level 11 a player with 999 coins qualifies and one with 1000
// does not, and at level 12 neither does.
bool IsCoinGiftDue() {
    const UserProxy& player = Player();
    return (player.CurLevel() == kFirstGiftLevel || player.CurLevel() == kSecondGiftLevel) &&
           !player.IsAddInitCoins() && player.Coins() < kTooRichForGift;
}

}  // namespace

void GameWinUI::Bind(Fields& fields) {
    WinScreen::Bind(fields);
    fields(FIELD(title));
    fields(FIELD(nextLevelText));
    fields(FIELD(progressNode));
    fields(FIELD(boxBar));
    fields(FIELD(boxHandler));
    fields(FIELD(boxBg));
    fields(FIELD(themeProgressNode));
    fields(FIELD(skipLevelBtn));
    fields(FIELD(skipBubbleTip));
}

void GameWinUI::OnInit() {
    mBoxOriPos = boxHandler->GetOriPos();
    // LayOut moves the button's parent, not the button, so it is the parent's place that is kept.
    mButtonPlace = nextLevelBtn->transform().Parent()->AnchoredPosition();
}

void GameWinUI::OnOpen() {
    WinScreen::OnOpen();
    // Has to precede PlayOpeningSequence, which clears it again when no box is due.
    isLockTouch = true;
    skipLevelBtn->SetActive(false);
    skipBubbleTip->SetActive(false);
    mHand.HideHandAnim();

    const WonBoard& win = GameManager::Instance().LastWin();
    PresentWin(win);
    Windows().LockTouch();

    themeProgressNode->ShowBeforeWin(win.level);
    // The level just won, which the title and the ending go by; the player's current level is
    // already the one the button leads to.
    mTmpOriLevel = win.level;
    title->text = TitleFor(mTmpOriLevel);
    nextLevelText->text = LevelLabel(Player().CurLevel());
    SendNotification(NotiName::UPDATE_ACTIVTY_ENTRY);
    boxBar->ShowBeforeWin(win);
    ShowBox();
    boxHandler->ShowBox(mBoxOriPos, canvas().sortingOrder);
    PlayOpeningSequence();
}

void GameWinUI::OnClose() {
    WinScreen::OnClose();
    mHand.HideHandAnim();
}

void GameWinUI::LayOut() {
    WinScreen::LayOut();
    UIHelper::CoverScreen(*themeProgressNode->newBg);
    Transform& buttonNode = *nextLevelBtn->transform().Parent();
    if (!IsTallScreen()) return buttonNode.SetAnchoredPosition(mButtonPlace);
    const float bars = HeightOf(themeProgressNode->themeProgress, *progressNode);
    // With 600 for the bottom part and 200 for the bars, the button goes to (600 + 200) / 2 = 400.
    buttonNode.SetAnchoredPosition({0.0f, (HeightOf(bottomTrans) + bars) / 2.0f});
}

int GameWinUI::TakeGoldenTiles() {
    ActivityManager& activities = ActivityManager::Instance();
    const int tiles = activities.GetNormalGoldenRushTempCollectNum();
    // Clearing the count on reading keeps the same tiles from being added to a later win.
    if (tiles > 0) activities.ResetNormalGoldenRushTempCollectNum();
    return tiles;
}

void GameWinUI::PlayOpeningSequence() {
    const Sequence sequence(Opening());
    sequence.Append(PopIn(titleNode)).Append(PopIn(sunNode)).Append(PopIn(progressNode));
    AppendPoints(sequence);
    sequence.Append(boxBar->PlayBoxProgress()).AppendCallback([this] { OnBoxBarFilled(); });
    // Asked while the sequence is being built, before the bar has moved, so boxBar must already
    // have been given the win in OnOpen. A full bar ends this sequence here.
    if (boxBar->IsFull()) return;
    // Takes effect at once, not when the sequence gets here; until the bar has run, the touch lock
    // alone holds taps back.
    isLockTouch = false;
    AppendEnding(sequence);
    sequence.AppendCallback([this] { OpenDueOffers(true); });
}

void GameWinUI::OnBoxBarFilled() {
    // Gives back the lock from OnOpen whether or not the bar is full. With a full bar isLockTouch
    // still blocks the mediator's buttons.
    Windows().UnlockTouch();
    if (!boxBar->IsFull()) return;
    SendNotification(NotiName::PLAY_SOUND, Res::SOUND_UI_GETREWARD);
    boxHandler->PlayBoxFly();
    boxBar->FadeOut();
}

void GameWinUI::CloseLevelBoxBg() {
    // The buttons answer again as the fade begins, not when it ends.
    isLockTouch = false;
    // The reward popup's mask comes in at the same pace, so the screen does not flash between the two.
    FadeTo(boxBg, 0.0f, CustomParam::Instance()->windowFadeToParam.Duration)
        .Ease(Ease::InQuad)
        .OnComplete([this] { boxBg->SetActive(false); });
}

void GameWinUI::TriggerTweensAfterBoxOpened() {
    // A sequence of its own, because the opening one stopped at the full bar.
    const Sequence sequence = Sequence(Opening()).AppendInterval(kAfterBoxPause);
    AppendEnding(sequence);
    // The pass is not announced after a box; the rating and coin gift windows may still open.
    sequence.AppendCallback([this] { OpenDueOffers(false); });
}

void GameWinUI::AppendEnding(const Sequence& sequence) {
    // An endless level skips the theme progress and goes straight to the button.
    if (!IsEndless(mTmpOriLevel)) sequence.Append(themeProgressNode->PlayThemeProgress());
    AppendButton(sequence);
    if (mTmpOriLevel <= ConstDefine::GAME_WIN_HAND_GUIDE)
        sequence.AppendCallback([this] { StartHandHint(); });
}

// Each offer is judged on its own, so one call may open several windows, in this order.
void GameWinUI::OpenDueOffers(bool mayAnnouncePass) {
    if (mayAnnouncePass && Player().CurLevel() == kPassAnnouncementLevel && !Player().HasShowPassWelcome()) {
        Windows().OpenUIWindow(WindowKeys::PassWelcomeView, kAnimated);
    }
    if (RateController::Instance().CheckRateOpen()) Windows().OpenUIWindow(WindowKeys::RateUsView, kAnimated);
    if (IsCoinGiftDue()) Windows().OpenUIWindow(WindowKeys::InitCoinView, kAnimated);
}

void GameWinUI::StartHandHint() {
    // A player who has left already needed no hint.
    if (ActiveInHierarchy()) mHand.ShowHandAnim(nextLevelBtn->transform(), kFingertip);
}

GameWinUIMediator::GameWinUIMediator(GameWinUI& view) : WinScreenMediator(view) {
    OnUnlockedClick(view.nextLevelBtn, [this] {
        // The next game is started while this window is still up, and only then is the play screen
        // uncovered.
        RootGameView::Instance()->StartGame();
        View().Close(kInstant);
    });
    OnUnlockedClick(view.passEntryBtn, [] { Windows().OpenUIWindow(WindowKeys::PassMainView, kInstant); });
    OnUnlockedClick(view.activityEntry,
                    [] { Windows().OpenUIWindow(WindowKeys::ActivityGoldenRushRewardView, kAnimated); });

    // The opened box reports back through this notification and the next, which resumes the ending
    // that a full bar held back.
    WhileShown(NotiName::CLOSE_LEVEL_BOX_BG, [this] { View().CloseLevelBoxBg(); });
    WhileShown(NotiName::TRIGGER_TWEEN_AFTER_WIN_BOX_OPENED,
               [this] { View().TriggerTweensAfterBoxOpened(); });
    WhileShown(NotiName::UPDATE_COIN_VIEW, [this] { View().UpdateCoinView(); });
    WhileShown(NotiName::HIDE_WIN_BOX, [this] { View().HideBox(); });
    WhileShown(NotiName::SHOW_WIN_BOX, [this] { View().ShowBox(); });
    WhileShown(NotiName::UPDATE_ACTIVTY_ENTRY, [this] { View().goldenRushEntry->UpdateEntry(); });
}

void GameWinUIMediator::OnUnlockedClick(Component* control, Action action) {
    OnClick(control, [this, action = std::move(action)] {
        // The flag is read at the moment of the click, so one subscription serves both phases. A
        // click while locked is dropped, not kept for later.
        if (!View().isLockTouch) action();
    });
}

}  // namespace Corvane::UI
