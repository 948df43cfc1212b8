/*
 * Takes a strip through three places: beyond the left edge on opening, the middle on refresh, and
 * beyond the right edge once the mediator receives SHUFFLE_LOADING_MOVE_OUT. Both slides share
 * mSlide, so a new one can cancel the other.
 */
#include "screens/game/play/GameShuffleLoadingView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI {
namespace {

constexpr float kStripHeight = 222.0f;
constexpr float kClearance = 10.0f;  // Between the screen's edge and the strip waiting beyond it.

constexpr float kPauseBeforeIn = 0.2f;
constexpr float kInSeconds = 0.7f;
constexpr float kOutSeconds = 0.5f;
constexpr float kPauseAfterOut = 0.3f;

float OffScreenX() {
    // On a screen 1080 wide this gives 1090: the strip waits at -1090 and leaves towards 1090.
    return Windows().GetRealGameSize().x + kClearance;
}

}  // namespace

void GameShuffleLoadingView::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(bg));
    fields(FIELD(textMove));
}

void GameShuffleLoadingView::OnInit() {
    CorvaneAPIExtension::SetLayer(CorvaneAPIExtension::GetComponentExt<Canvas>(bg), "PopUp", 1);
}

void GameShuffleLoadingView::OnOpen() {
    UIWindowBase::OnOpen();
    mSlide.Reset();  // The exit after an earlier shuffle must not close this one's strip.
    bg->SetSizeDelta({0.0f, kStripHeight});
    bg->SetAnchoredPosition({-OffScreenX(), 0.0f});
}

void GameShuffleLoadingView::OnRefresh(const UIArgs&) {
    // The strip arrives after 0.9 seconds, and the text starts moving only then.
    Sequence(mSlide)
        .AppendInterval(kPauseBeforeIn)
        .Append(AnchoredMoveXTo(bg, 0.0f, kInSeconds).Ease(Ease::OutBounce))
        .AppendCallback([this] { textMove->StartMove(); });
}

void GameShuffleLoadingView::MoveOut() {
    // The order to leave may come before the strip has arrived. Dropping the entrance keeps two
    // tweens from pulling at it and stops the text from being started late.
    mSlide.Reset();
    Sequence(mSlide)
        .Append(AnchoredMoveXTo(bg, OffScreenX(), kOutSeconds).Ease(Ease::InBack))
        .AppendInterval(kPauseAfterOut)
        .AppendCallback([] { Windows().CloseUIWindow<GameShuffleLoadingView>(kInstant); });
}

GameShuffleLoadingViewMediator::GameShuffleLoadingViewMediator(GameShuffleLoadingView& view)
    : WindowMediator(view) {
    On(NotiName::SHUFFLE_LOADING_MOVE_OUT, [this] { View().MoveOut(); });
}

}  // namespace Corvane::UI
