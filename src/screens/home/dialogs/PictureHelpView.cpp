/*
 * Opens a picture window by scaling it up from nothing while its mask and content fade in, with
 * durations and curves taken from CustomParam.
 */
#include "screens/home/dialogs/PictureHelpView.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/scene/CustomParam.h"

namespace Corvane::UI {
namespace {

constexpr float kMaskAlpha = 0.9f;

}  // namespace

void PictureHelpView::EnterAnim(UIAnimCallBack animComplete) {
    const AnimationParam& zoom = CustomParam::Instance()->windowZoomInParam;
    const AnimationParam& fade = CustomParam::Instance()->windowFadeToParam;
    CanvasGroup& content = CorvaneAPIExtension::GetComponentExt<CanvasGroup>(uiRoot);
    content.alpha = 0.0f;
    bgMask->SetAlpha(0.0f);
    uiRoot->transform().SetLocalScale(0.0f);
    ScaleTo(uiRoot, 1.0f, zoom.Duration).Ease(zoom.AnimationCurve).TiedTo(Transition());
    // Completion follows the two fades. The zoom runs beside them and is not waited for.
    Sequence(Transition())
        .Join(FadeTo(bgMask, kMaskAlpha, fade.Duration).Ease(fade.AnimationCurve))
        .Join(FadeTo(content, 1.0f, fade.Duration).Ease(fade.AnimationCurve))
        .OnComplete(std::move(animComplete));
}

}  // namespace Corvane::UI
