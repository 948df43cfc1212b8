/*
 * Gives every window its default behaviour: binding template fields, refreshing, timers tied to
 * the window, the notch offset and the enter and exit animations. Close hands the request to the
 * window manager, and nothing here writes the window's status. Both animations move the content
 * between the two ends that ShowContent defines, 0 and 1, and tie their tweens to mTransition, so
 * that the next opening or closing can finish them early.
 */
#include "framework/ui/UIWindowBase.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/GameFacade.h"
#include "framework/i18n/I18N.h"
#include "framework/scene/CustomParam.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIOrderedPopupHelper.h"
#include "framework/ui/UISystemEvent.h"
#include "framework/utils/ViewExtensions.h"

namespace Corvane::UI {
namespace {

using CorvaneAPIExtension::GetComponentExt;

// The mask's alpha when the window is fully shown. EnterAnim fades to it and ShowContent
// multiplies by it, so both agree on the end state.
constexpr float kMaskAlpha = 0.82f;

}  // namespace

// References bound with Optional may stay unset, so the code that uses them tests each for null
// first.
void UIWindowBase::Bind(Fields& fields) {
    fields(FIELD(cameraKey));
    fields(FIELD(uiType));
    fields(FIELD(posZ));
    fields.Optional(FIELD(bgMask));
    fields.Optional(FIELD(uiRoot));
    fields.Optional(FIELD(topRectTrans));
    fields.Optional(FIELD(midRectTrans));
}

// Listeners to the event hear of the refresh before the window itself has handled the arguments.
void UIWindowBase::Refresh(const UIArgs& args) {
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
    OnRefresh(args);
}

void UIWindowBase::Close(bool isPlayAnim, UICallBack callback) {
    Windows().CloseUIWindow(*this, isPlayAnim, std::move(callback));
}

Canvas& UIWindowBase::canvas() const {
    return GetComponentExt<Canvas>(object());
}

Subscription UIWindowBase::Delay(float seconds, Action action) {
    return Timers::After(*this, seconds, std::move(action));
}

Subscription UIWindowBase::Interval(float seconds, Action action) {
    return Timers::Every(*this, seconds, std::move(action));
}

void UIWindowBase::SendNotification(std::string_view name, std::any body) {
    GameFacade::Instance().SendNotification(name, std::move(body));
}

void UIWindowBase::NotchScreenAdpater() {
    if (!CustomParam::Instance()->isNotchScreen) return;
    const Application& application = Application::Instance();
    const float inset = application.ScreenSize().y - application.SafeArea().max.y;
    for (Transform* rect : {topRectTrans.Get(), midRectTrans.Get()}) {
        // The upper offset is replaced, not added to, so a second call gives the same result. On a
        // screen 2400 high whose safe area ends at 2300 it becomes (0, -100); any upper offset set
        // in the template is lost.
        if (rect) rect->SetOffsets(rect->OffsetMin(), {0.0f, -inset});
    }
}

void UIWindowBase::UpdateI18NTexts() {
    I18N::Apply(object());
}

bool UIWindowBase::OnBackPressed() {
    Close();
    return true;
}

void UIWindowBase::OnOpen() {
    UpdateI18NTexts();
}

void UIWindowBase::OnClose() {
    UIOrderedPopupHelper::Instance().CloseUITriggerNextPopup(UIClassName());
}

// The content fades as one group, so that its parts keep the transparency they were designed with.
void UIWindowBase::EnterAnim(UIAnimCallBack animComplete) {
    const AnimationParam& zoom = CustomParam::Instance()->windowZoomInParam;
    const AnimationParam& fade = CustomParam::Instance()->windowFadeToParam;
    // ExitAnim leaves the content at full size and alpha, so a reopened window must first be put
    // back to nothing.
    ShowContent(0.0f);
    const Sequence fading = Sequence(mTransition).OnComplete(std::move(animComplete));
    if (bgMask) fading.Join(FadeTo(bgMask, kMaskAlpha, fade.Duration).Ease(fade.AnimationCurve));
    if (!uiRoot) return;
    // The zoom runs beside the sequence and is not joined to it. The completion callback therefore
    // waits for the fades only, even when the zoom lasts longer.
    ScaleTo(uiRoot, 1.0f, zoom.Duration).Ease(zoom.AnimationCurve).TiedTo(mTransition);
    fading.Join(FadeTo(GetComponentExt<CanvasGroup>(*uiRoot), 1.0f, fade.Duration).Ease(fade.AnimationCurve));
}

void UIWindowBase::ExitAnim(UIAnimCallBack animComplete) {
    const AnimationParam& fade = CustomParam::Instance()->windowFadeToParam;
    // One number drives the mask, the scale and the group's alpha together, so they share the
    // fade's duration and curve; the zoom parameters play no part in closing.
    FloatTo(mTransition, 1.0f, 0.0f, fade.Duration, [this](float amount) { ShowContent(amount); })
        .Ease(fade.AnimationCurve)
        .OnComplete([this, animComplete = std::move(animComplete)] {
            ShowContent(1.0f);  // It is hidden before the next picture, and may reopen without animation.
            animComplete();
        });
}

void UIWindowBase::ShowContent(float amount) {
    // With an amount of 0.5 the mask gets alpha 0.41, and the content gets scale 0.5 and alpha
    // 0.5. A window with only one of the two still animates that one.
    if (bgMask) bgMask->SetAlpha(kMaskAlpha * amount);
    if (!uiRoot) return;
    uiRoot->transform().SetLocalScale(amount);
    GetComponentExt<CanvasGroup>(*uiRoot).alpha = amount;
}

void UIWindowBase::Update() {
    // Update is final, so a window puts its work for each frame in OnUpdate and cannot bypass this
    // test.
    if (IsRunning()) OnUpdate();
}

}  // namespace Corvane::UI
