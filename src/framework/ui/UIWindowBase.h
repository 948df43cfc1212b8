/// The base of every screen and popup. The window manager makes it from its template and calls its
/// hooks; arguments arrive through `Refresh`, after it has opened.
#pragma once

#include <any>

#include "engine/scene/Transform.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UITypes.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Corvane::UI {

class UIWindowBase : public UIBase {
public:
    /// Where the window is in its lifecycle. There are four states: closed, opening (OpenAnim), open (Open)
    /// and closing (CloseAnim). Closed has two values, so that a window never yet opened can be told apart:
    /// Create until its first opening, Close after each closing. Hide is never entered.
    enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Hide };

    std::string cameraKey;  ///< Empty for the first camera record.
    UIType uiType = UIType::Normal;
    Ref<Image> bgMask;        ///< Dims what lies behind.
    Ref<SceneObject> uiRoot;  ///< The content, which the default animations scale and fade.
    float posZ = 0.0f;
    Ref<Transform> topRectTrans;  ///< This and the next move below a notch.
    Ref<Transform> midRectTrans;

    void Bind(Fields& fields) override;

    /// Changed only by the window manager's transitions, so that it always says where the window is.
    WindowStatus windowStatus() const { return mWindowStatus; }

    void InitWindow(std::string_view uiClassName) { Init(uiClassName); }
    void Refresh(const UIArgs& args = {});
    /// Closes this window through the window manager.
    void Close(bool isPlayAnim = kAnimated, UICallBack callback = {});
    /// The canvas that holds the window's place in the order.
    Canvas& canvas() const;

    // These go on while the window is closed, and end when it is destroyed.
    Subscription Delay(float seconds, Action action);
    Subscription Interval(float seconds, Action action);

    static void SendNotification(std::string_view name, std::any body = {});

    virtual void NotchScreenAdpater();
    virtual void UpdateI18NTexts();
    /// Answers the back key, which the window manager offers from the top window down. True when the
    /// window takes it, so that no window below hears it. The default closes the window with its
    /// animation.
    virtual bool OnBackPressed();
    /// Applies the localised texts; overrides call it first.
    virtual void OnOpen();
    /// Lets the next queued popup open; overrides call it.
    virtual void OnClose();
    virtual void OnHide() {}
    virtual void OnShow() {}
    virtual void OnRefresh(const UIArgs& /*args*/) {}
    /// Fits what depends on the screen's shape: a background that covers the screen, parts spread between
    /// its edges. The window manager calls it after `OnOpen` and again after every resize while the window
    /// shows, so that the window looks as if it had opened at the new shape.
    virtual void LayOut() {}
    /// An override ties its tweens to `Transition()`.
    virtual void EnterAnim(UIAnimCallBack animComplete);
    virtual void OnCompleteEnterAnim() {}
    virtual void ExitAnim(UIAnimCallBack animComplete);
    virtual void OnCompleteExitAnim() {}
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

protected:
    /// Lasts until the window's next opening or closing, which first completes the tweens tied to it.
    const Scope& Transition() const { return mTransition; }

    /// A window's own work in every frame in which it is shown.
    virtual void OnUpdate() {}

private:
    friend class UIAnimManager;
    friend class UIManager;  // For the status, which its transitions alone change.

    void Update() final;
    /// Sets the content and the mask to a point between gone (0) and fully shown (1).
    void ShowContent(float amount);

    WindowStatus mWindowStatus = WindowStatus::Create;
    Scope mTransition;
    Action mEndTransition;  // Set while an enter or exit animation has yet to report its end.
};

}  // namespace Corvane::UI
