/*
 * Opening paints the mask solid black and fades it out over 1.5 seconds; resetting mFade first
 * keeps an earlier fade from closing the window too soon.
 */
#include "screens/game/pause/ScreenTransitionUI.h"

#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"

namespace Corvane::UI {
namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

void ScreenTransitionUI::OnOpen() {
    UIWindowBase::OnOpen();
    mFade.Reset();
    bgMask->color = kBlack;
    FadeTo(bgMask, 0.0f, kFadeSeconds).Ease(Ease::InQuint).TiedTo(mFade).OnComplete([] {
        Windows().CloseUIWindow<ScreenTransitionUI>(kInstant);
    });
}

}  // namespace Corvane::UI
