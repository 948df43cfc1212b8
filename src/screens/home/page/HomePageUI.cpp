/*
 * Builds the home screen from the player's saved state and starts what should greet them. OnOpen()
 * redraws every entry, settles any missed starter coins, hides the banner and then starts the
 * ordered popups. Each Update method reads its manager afresh and sets its own widgets, so one can
 * be called alone when its data changes. The entries for the calendar, tasks and golden rush also
 * decide whether they are open to the player.
 */
#include "screens/home/page/HomePageUI.h"

#include <algorithm>

#include "engine/render/Preparation.h"
#include "engine/scene/Fields.h"
#include "engine/store/SaveStore.h"
#include "framework/constants/ConstDefine.h"
#include "framework/constants/NotiName.h"
#include "framework/i18n/I18N.h"
#include "framework/res/ThemeImages.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIOrderedPopupHelper.h"
#include "framework/utils/ViewExtensions.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/TaskManager.h"
#include "player/UserProxy.h"
#include "screens/game/widgets/LevelLabel.h"
#include "screens/home/dialogs/InitCoinView.h"
#include "screens/home/profile/ProfileView.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {
namespace {

constexpr float kSunTurnSeconds = 40.0f;
constexpr float kBubbleFadeSeconds = 0.3f;
constexpr float kBubbleSeconds = 3.0f;

// Canvas units.
constexpr float kBottomClearance = 200.0f;
constexpr float kLogoDrop = 100.0f;

// The level from which the coins are made up for; a player below it is passed over.
constexpr int kStarterCoinsLevel = 25;
constexpr int64_t kStarterCoinsSince = 1697155200;  // 2023-10-13 UTC; older accounts get none.

/// Pays, without a word, a player who has got past the gift window's levels without its coins.
void GiveMissedStarterCoins() {
    UserProxy& player = Player();
    // All four tests must pass: level 25 or higher, coins not yet given, a balance below the gift,
    // and an account registered after the cut-off. A player at level 24 gets nothing yet, and the
    // check is made again on the next opening.
    if (player.CurLevel() < kStarterCoinsLevel || player.IsAddInitCoins() ||
        player.Coins() >= InitCoinView::kGiftCoins || player.RegTimeStamp() <= kStarterCoinsSince) {
        return;
    }
    // Lives until the function returns, so it must be declared before both writes.
    const SaveStore::Transaction together;  // The coins, and the mark that they were given.
    player.SetIsAddInitCoins(true);
    player.SetCoins(player.Coins() + InitCoinView::kGiftCoins);
}

// Turns a world height into canvas units, so that it can be combined with the clearances above.
float CanvasY(const Transform& anchor) {
    return anchor.Position().y * kCanvasUnitsPerWorldUnit;
}

}  // namespace

void HomePageUI::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(startGameButton));
    fields(FIELD(settingButton));
    fields(FIELD(themeBtn));
    fields(FIELD(profileBtn));
    fields(FIELD(dailyEntry));
    fields(FIELD(levelText));
    fields(FIELD(pointText));
    fields(FIELD(barUI));
    fields(FIELD(profileImg));
    fields(FIELD(sunLight));
    fields(FIELD(challengeBtn));
    fields(FIELD(calendarLocker));
    fields(FIELD(calendarFlag));
    fields(FIELD(challengeTips));
    fields(FIELD(calendarUnlockBubble));
    fields(FIELD(passEntryBtn));
    fields(FIELD(passEntry));
    fields(FIELD(taskEntry));
    fields(FIELD(taskRedTip));
    fields(FIELD(goldenRushEntry));
    fields(FIELD(goldenRush));
    fields(FIELD(topTrans));
    fields(FIELD(bottomTrans));
    fields(FIELD(middleTrans));
    fields(FIELD(middleUpTrans));
    fields(FIELD(logoTrans));
}

void HomePageUI::OnOpen() {
    UIWindowBase::OnOpen();
    Preparation::Return();
    // The turn never ends, so a second opening may find it still running; starting another would
    // put two tweens on the same light.
    if (!Tweens::IsTweening(*sunLight)) {
        // A full turn at constant speed ends where it began, so the loop shows no jump.
        RotateTo(sunLight, -360.0f, kSunTurnSeconds).Ease(Ease::Linear).Loops(kForever);
    }
    SendNotification(NotiName::CHANGE_HOME_PAGE_BG);
    SendNotification(NotiName::PLAY_HOME_BG_MUSIC);
    Redraw();
    GiveMissedStarterCoins();
    GameAdsManager::Instance().HideBanner();
    // Init() comes before the popups are started, and both come after the page is drawn.
    UIOrderedPopupHelper::Instance().Init();
    UIOrderedPopupHelper::Instance().StartProcessPopups();
}

// More than a repaint: CheckNewActivity() can open the welcome window, and UpdateTaskEntry() can
// set up new tasks.
void HomePageUI::Redraw() {
    UpdatePoints();
    UpdateLevelText();
    UpdatePassEntry();
    UpdatePassTimer();
    UpdatePassStageProgress();
    UpdateUnCollectedPassNum();
    UpdateTaskEntry();
    UpdateGoldenRushEntry();
    UpdateChallengeEntry();
    CheckNewActivity();
    UpdateGoldenNum();
    UpdateProfileImg();
}

// Offers the pass welcome once the unlock level is reached. The flag is only read here, so the
// window is offered on each refresh until it is set elsewhere.
void HomePageUI::OnRefresh(const UIArgs& /*args*/) {
    if (Player().CurLevel() >= ConstDefine::PASS_UNLOCK_LEVEL && !Player().HasShowPassWelcome()) {
        Windows().OpenUIWindow(WindowKeys::PassWelcomeView, kAnimated);
    }
}

// Asks about leaving the game only when this is the one open window and it is visible. The key
// counts as handled either way.
bool HomePageUI::OnBackPressed() {
    if (Windows().GetOpenedUIs() == 1 && ActiveInHierarchy()) {
        Windows().OpenUIWindow(WindowKeys::ExitGameView, kAnimated);
    }
    return true;
}

void HomePageUI::UpdatePoints() {
    pointText->text = I18N::FormatN0(Player().Points());
}

void HomePageUI::UpdateLevelText() {
    levelText->text = LevelLabel(Player().CurLevel());
}

void HomePageUI::UpdateProfileImg() {
    profileImg->sprite = ProfileView::AvatarSprite(Player().AvatarIndex());
}

void HomePageUI::UpdateChallengeEntry() {
    const bool unlocked = Player().CurLevel() >= ConstDefine::CHALLENGE_UNLOCK_LEVEL;
    // A redraw takes down the unlock bubble, which only ShowCalendarUnlockBubble() raises.
    calendarUnlockBubble->SetActive(false);
    calendarLocker->SetActive(!unlocked);
    calendarFlag->SetActive(unlocked);
    // The tip needs an unlocked calendar as well as an unfinished challenge today, so a locked
    // entry never shows it.
    challengeTips->SetActive(unlocked && !CalendarChallengeManager::Instance().TodayIsCompleted());
}

void HomePageUI::UpdateTaskEntry() {
    TaskManager& tasks = TaskManager::Instance();
    taskEntry->SetActive(tasks.CheckTaskUnlock());
    // While tasks are locked, none are set up and the red tip is left as it was.
    if (!tasks.CheckTaskUnlock()) return;
    tasks.InitNewTasks();
    UpdateTaskRedTips();
}

void HomePageUI::UpdateTaskRedTips() {
    taskRedTip->SetActive(TaskManager::Instance().HasUnCollectReward());
}

void HomePageUI::UpdateGoldenRushEntry() {
    // The end check comes first, so an entry is refreshed only while the activity has not ended.
    if (ActivityManager::Instance().CheckGoldenRushEnd()) {
        goldenRush->SetActive(false);
    } else {
        goldenRush->UpdateEntry();
    }
}

void HomePageUI::ShowCalendarUnlockBubble() {
    calendarUnlockBubble->SetActive(true);
    // The children start transparent, or the bubble would show in full before the fade.
    CorvaneAPIExtension::TransparentChildren(calendarUnlockBubble);
    // The fade is started by a callback and takes no time in the sequence. The 3 s therefore
    // include its 0.3 s, leaving about 2.7 s at full strength.
    Sequence(*this)
        .AppendCallback([this] {
            CorvaneAPIExtension::FadeToChildren(calendarUnlockBubble, 1.0f, kBubbleFadeSeconds, Ease::Linear);
        })
        .AppendInterval(kBubbleSeconds)
        .AppendCallback([this] { calendarUnlockBubble->SetActive(false); });
}

void HomePageUI::CheckNewActivity() {
    if (ActivityManager::Instance().ProcessActivityData()) {
        Windows().OpenUIWindow(WindowKeys::ActivityGoldenRushWelcomeView, kAnimated);
    }
}

void HomePageUI::HandleBgScale() {
    UIHelper::CoverScreen(*bgMask);
}

void HomePageUI::HandleMiddlePos() {
    const float top = CanvasY(*topTrans);
    middleTrans->SetAnchoredPosition({0.0f, (CanvasY(*bottomTrans) + kBottomClearance + top) / 2.0f});
    logoTrans->SetAnchoredPosition({0.0f, (CanvasY(*middleUpTrans) + top) / 2.0f - kLogoDrop});
}

}  // namespace Corvane::UI
