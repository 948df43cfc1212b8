/*
 * Wires the home page in one constructor call: first its buttons, then the notifications that
 * reach it from elsewhere. A level can be started by a click or by a notification, and both run
 * the same method, so the unlock check of the daily challenge holds on either path. Starting a
 * game sets its type, asks for the background and hands over to the root view, after which the
 * home page closes. The other notifications redraw single elements, except one that hides the ad
 * banner.
 */
#include "screens/home/page/HomePageUIMediator.h"

#include "framework/constants/ConstDefine.h"
#include "framework/core/EventManager.h"
#include "framework/res/ThemeImages.h"
#include "framework/ui/UIManager.h"
#include "game/GameEvents.h"
#include "game/GameTypes.h"
#include "game/board/RootGameView.h"
#include "game/play/GameManager.h"
#include "player/CalendarChallengeManager.h"
#include "player/UserProxy.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {
namespace {

void StartGame(GameType type) {
    // The type is set before the event and the start, so that both already find the new type in
    // GameManager.
    GameManager::Instance().SetGameType(type);
    EventManager::Send<GameEvents::ChangeGameBg>();
    RootGameView::Instance()->StartGame();
}

}  // namespace

HomePageUIMediator::HomePageUIMediator(HomePageUI& view) : WindowMediator(view) {
    WireButtons(view);
    ListenToNotifications();
}

void HomePageUIMediator::WireButtons(HomePageUI& view) {
    OnClick(view.startGameButton, [this] { StartNormalLevel(); });
    OnClick(view.challengeBtn, [this] { StartCalendarLevel(); });
    // The pass window takes the home page's place instead of lying over it.
    // PassMainView::ClosePassMainView opens the home page again unless a game view exists.
    OnClick(view.passEntryBtn, [this] {
        Windows().OpenUIWindow(WindowKeys::PassMainView, kInstant);
        View().Close(kInstant);
    });
    const std::pair<Button*, std::string_view> doors[] = {
        {view.settingButton, WindowKeys::SettingViewUI},
        {view.themeBtn, WindowKeys::ThemeView},
        {view.taskEntry, WindowKeys::TaskView},
        {view.dailyEntry, WindowKeys::DayLoginView},
        {view.goldenRushEntry, WindowKeys::ActivityGoldenRushRewardView},
        {view.profileBtn, WindowKeys::ProfileView},
    };
    for (const auto& door : doors) {
        // The key is copied out of the pair, since the array is gone by the time a click arrives.
        OnClick(door.first, [window = door.second] { Windows().OpenUIWindow(window, kAnimated); });
    }
}

void HomePageUIMediator::ListenToNotifications() {
    On(NotiName::HOME_START_NORMAL_LEVEL, [this] { StartNormalLevel(); });
    On(NotiName::HOME_START_CALENDAR_LEVEL, [this] { StartCalendarLevel(); });
    On(NotiName::UPDATE_COIN_VIEW, [this] { UpdateCoinNum(); });
    On(NotiName::CHANGE_HOME_PAGE_BG, [this] { ChangeHomePageBg(); });
    On(NotiName::UPDATE_LEVEL_TEXT, [this] { View().UpdateLevelText(); });
    On(NotiName::UPDATE_HOME_PAGE_PROFILE, [this] { View().UpdateProfileImg(); });
    On(NotiName::UPDATE_PASS_STAGE_PROGRESS, [this] { View().UpdatePassStageProgress(); });
    On(NotiName::UPDATE_UNCOLLECT_PASS_NUM, [this] { View().UpdateUnCollectedPassNum(); });
    On(NotiName::UPDATE_TASK_REDTIPS, [this] { View().UpdateTaskRedTips(); });
    On(NotiName::UPDATE_ACTIVTY_ENTRY, [this] { View().UpdateGoldenRushEntry(); });
    On(NotiName::UPDATE_ACTIVITY_CAN_COLLECT_NUM, [this] { View().UpdateGoldenNum(); });
    On(NotiName::REFRESH_BANNER, [this] {
        // This handler also runs while the page is hidden; without the check, a refresh during
        // another window would take the banner away there.
        if (View().ActiveInHierarchy()) GameAdsManager::Instance().HideBanner();
    });
}

void HomePageUIMediator::StartNormalLevel() {
    StartGame(GameType::Normal);
    Windows().CloseUIWindow(WindowKeys::HomePageUI, kInstant);
}

void HomePageUIMediator::StartCalendarLevel() {
    // A player exactly at the unlock level passes; below it the bubble is the only effect.
    if (Player().CurLevel() < ConstDefine::CHALLENGE_UNLOCK_LEVEL) return View().ShowCalendarUnlockBubble();

    CalendarChallengeManager& challenges = CalendarChallengeManager::Instance();
    UIWindowBase& calendar = Windows().OpenUIWindow(WindowKeys::CalendarChallengeView, kInstant);
    calendar.Refresh();
    // With today's challenge won, the calendar stays open and no game starts.
    if (challenges.TodayIsCompleted()) return;

    // The calendar was opened all the same: it has to exist to hear of the win.
    calendar.Close(kInstant);
    challenges.SetHasEnterDate(TimeTool::GetDate());
    StartGame(GameType::Calendar);
    Windows().CloseUIWindow(WindowKeys::CalendarChallengeView, kInstant);
    Windows().CloseUIWindow(WindowKeys::HomePageUI, kInstant);
}

void HomePageUIMediator::UpdateCoinNum() {
    View().barUI->UpdateCoins();
}

void HomePageUIMediator::ChangeHomePageBg() {
    Image& background = *View().bgMask;
    background.SetActive(true);
    // Without a picture for the theme the background keeps its last sprite, though it has been
    // switched on already.
    if (SpritePtr picture = UIHelper::GetBg(Player().SelectTheme())) background.sprite = std::move(picture);
}

}  // namespace Corvane::UI
