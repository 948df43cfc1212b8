/*
 * Presents a won daily challenge. OnOpen fills in the win and the date, locks touch and starts a
 * single sequence that brings in title, score, points, description and button, then shows an
 * interstitial ad and releases touch. From there the button leads to the calendar and closes the
 * play screen along with this window.
 */
#include "screens/game/win/CalendarChallengGameWin.h"

#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "game/play/GameManager.h"
#include "player/ActivityManager.h"
#include "player/CalendarChallengeManager.h"
#include "services/ads/GameAdsManager.h"

namespace Corvane::UI {
namespace {

constexpr float kDescClearance = 103.0f;
constexpr float kDescSeconds = 0.5f;
constexpr float kPauseBeforeAd = 1.0f;

}  // namespace

void CalendarChallengGameWin::Bind(Fields& fields) {
    WinScreen::Bind(fields);
    fields(FIELD(dateText));
    fields(FIELD(descNode));
    fields(FIELD(descTrans));
}

void CalendarChallengGameWin::OnInit() {
    // LayOut overwrites this position on a tall screen, so the original has to be kept for going
    // back to it.
    mButtonPlace = nextLevelBtn->transform().AnchoredPosition();
}

void CalendarChallengGameWin::OnOpen() {
    WinScreen::OnOpen();
    PresentWin(GameManager::Instance().LastWin());
    Windows().LockTouch();

    const CalendarChallengeManager& calendar = CalendarChallengeManager::Instance();
    // Without an entered date the label is emptied, so no earlier date stays on it.
    dateText->text = calendar.HasEnterDate() ? calendar.HasEnterDate()->ToStringWithDot() : "";
    PlayOpeningSequence();
}

void CalendarChallengGameWin::LayOut() {
    WinScreen::LayOut();
    Transform& button = nextLevelBtn->transform();
    if (!IsTallScreen()) return button.SetAnchoredPosition(mButtonPlace);
    // With heights of 500 and 203 the button goes to (500 + 203 - 103) / 2 = 300.
    button.SetAnchoredPosition({0.0f, (HeightOf(bottomTrans) + HeightOf(descTrans) - kDescClearance) / 2.0f});
}

int CalendarChallengGameWin::TakeGoldenTiles() {
    ActivityManager& activities = ActivityManager::Instance();
    const std::string date = CalendarChallengeManager::Instance().EnterDateKey();
    const int tiles = activities.GetChallengeGoldenRushTempCollectNum(date);
    // Taking the tiles clears the count kept for this date, so the same tiles are not handed out
    // twice.
    if (tiles > 0) activities.ResetChallengeGoldenRushTempCollectNum(date);
    return tiles;
}

void CalendarChallengGameWin::PlayOpeningSequence() {
    const Sequence sequence = Sequence(Opening()).Append(PopIn(titleNode)).Append(PopIn(sunNode));
    AppendPoints(sequence);
    // Done while the sequence is being built, so the description is not seen at full size before
    // its turn.
    descNode->SetLocalScale(0.0f);
    sequence.Append(ScaleTo(descNode, 1.0f, kDescSeconds).Ease(Ease::Linear));
    AppendButton(sequence);
    // The lock from OnOpen still holds during this pause, so the ad comes before the button can be
    // used.
    sequence.AppendInterval(kPauseBeforeAd).AppendCallback([] {
        GameAdsManager::Instance().ShowInterAds("calendar_win");
        // Every lock, not just this screen's: no board follows that would release the others.
        Windows().ForceUnlockTouch();
    });
}

CalendarChallengGameWinMediator::CalendarChallengGameWinMediator(CalendarChallengGameWin& view)
    : WinScreenMediator(view) {
    OnClick(view.nextLevelBtn, [this] {
        // The calendar opens before the other two windows close, which leaves no gap between them.
        Windows().OpenUIWindow(WindowKeys::CalendarChallengeView, kInstant).Refresh({"fromCalendarWin"});
        Windows().CloseUIWindow(WindowKeys::GameViewUI, kInstant);
        View().Close(kInstant);
    });
    OnClick(view.passEntryBtn, [] { Windows().OpenUIWindow(WindowKeys::PassMainView, kInstant); });
    OnClick(view.activityEntry,
            [] { Windows().OpenUIWindow(WindowKeys::ActivityGoldenRushRewardView, kAnimated); });
}

}  // namespace Corvane::UI
