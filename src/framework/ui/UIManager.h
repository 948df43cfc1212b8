/// The window manager. It makes each window once from its template, opens it, keeps it hidden when
/// closed, and holds the touch lock and the queue of floating tips.
///
///     Windows().OpenUIWindow(WindowKeys::ChapRewardUI, kAnimated).Refresh({bundle, "shop"});
#pragma once

#include <deque>
#include <map>

#include "engine/reactive/Subject.h"
#include "framework/core/MonoSingleton.h"
#include "framework/ui/UIWindowBase.h"
#include "framework/ui/WindowKeys.h"

namespace engine {
class Camera;
}

namespace Corvane::UI {

class UIAnimManager;
class UILayerManager;
class UIStackManager;

class UIManager final : public MonoSingleton<UIManager> {
public:
    Ref<Transform> uiRootNode;
    Ref<Camera> uiCamera;
    Ref<SceneObject> touchShield;

    void Bind(Fields& fields) override;
    /// Only the first call acts.
    void Init() override;
    void Update() override;

    /// The callback runs once the window is open. Throws for a class without a template.
    UIWindowBase& OpenUIWindow(std::string_view uiClassName, bool isPlayAnim, UICallBack callback = {},
                               UIArgs objs = {});
    /// With animation the callback runs before the window's `OnClose`; without, after it.
    void CloseUIWindow(UIWindowBase& ui, bool isPlayAnim, UICallBack callback = {}, UIArgs objs = {});
    /// Does nothing, not even the callback, when no such window is open.
    void CloseUIWindow(std::string_view uiClassName, bool isPlayAnim, UICallBack callback = {},
                       UIArgs objs = {});

    /// Makes the window and keeps it hidden, unless it exists, so that its first opening makes nothing.
    void Prepare(std::string_view uiClassName);

    /// The open window, or none. A window that is closing is neither open nor hidden.
    UIWindowBase* GetUI(std::string_view uiName) const;
    UIWindowBase* GetHideUI(std::string_view uiClassName) const;
    /// Open, hidden or closing.
    UIWindowBase* GetAnyWindowBase(std::string_view uiClassName) const;

    // The same by class.
    template <class T>
    T& OpenUIWindow(bool isPlayAnim, UICallBack callback = {}, UIArgs objs = {}) {
        return static_cast<T&>(OpenUIWindow(ClassKey(typeid(T)), isPlayAnim, callback, std::move(objs)));
    }
    template <class T>
    void CloseUIWindow(bool isPlayAnim, UICallBack callback = {}, UIArgs objs = {}) {
        CloseUIWindow(ClassKey(typeid(T)), isPlayAnim, std::move(callback), std::move(objs));
    }
    template <class T>
    T* GetUI() const {
        return static_cast<T*>(GetUI(ClassKey(typeid(T))));
    }
    template <class T>
    T* GetHideUI() const {
        return static_cast<T*>(GetHideUI(ClassKey(typeid(T))));
    }

    bool GetIsExits(const UIWindowBase& ui) const { return GetUI(ui.UIClassName()) == &ui; }
    bool GetIsExitsHide(const UIWindowBase& ui) const { return GetHideUI(ui.UIClassName()) == &ui; }
    int GetOpenedUIs() const { return static_cast<int>(OpenedWindows().size()); }
    /// Lowest first.
    std::vector<UIWindowBase*> OpenedWindows() const;
    int GetExistMaxOrder() const;

    /// Removes the window's mediator and destroys it; the next opening makes a new one. A closing window
    /// is closed first, with its `OnClose`.
    void DestroyUI(UIWindowBase& uiWindow);
    void DestroyAllActiveUI();
    void DestroyAllHideUI();
    void DestroyAllUI();

    // A shield swallows every touch while the count is above 0. The count can go negative.
    void LockTouch() { mLockTouchRefCount.Set(TouchLocks() + 1); }
    void UnlockTouch() { mLockTouchRefCount.Set(TouchLocks() - 1); }
    void ForceUnlockTouch() { mLockTouchRefCount.Set(0); }
    int TouchLocks() const { return mLockTouchRefCount.Get(); }

    /// Queues a floating tip.
    void PushMessage(std::string msg);
    void OpenCommonDialog(std::string title, std::string content);

    /// The size of the interface in canvas units.
    Vec2 GetRealGameSize() const { return uiRootNode ? uiRootNode->Size() : Vec2(0.0f); }

    UI::UILayerManager& UILayerManager();
    UI::UIAnimManager& UIAnimManager();
    UI::UIStackManager& UIStackManager();

private:
    using WindowSet = std::map<std::string, Ref<UIWindowBase>, std::less<>>;

    /// Offers the back key to the shown windows from the top down, until one takes it.
    void OfferBackKey() const;
    /// Every window that shows, closing ones too, after a resize.
    void LayOutShown() const;
    UIWindowBase& CreateUIWindow(const std::string& key);
    void ShowHeadMessage();
    void DestroyAll(bool (*inSet)(const UIWindowBase&));

    // The transitions of a window's lifecycle, the only steps that change its `windowStatus`.
    void BeginOpening(UIWindowBase& ui);
    static void EndOpening(UIWindowBase& ui);
    static void BeginClosing(UIWindowBase& ui);
    /// The close step: the window becomes closed, hears its `OnClose` and is hidden, unless that opened it
    /// again.
    void EndClosing(UIWindowBase& ui);
    /// The callback that an exit animation ends with: the caller's `callback`, then the close step, unless
    /// the callback opened the window again or closed it at once.
    UICallBack CloseUIWindowCallBack(UICallBack callback);

    Ref<UI::UILayerManager> mUILayerManager;
    Ref<UI::UIAnimManager> mUIAnimManager;
    Ref<UI::UIStackManager> mUIStackManager;
    /// Every window made and not destroyed. Its `windowStatus` places it: the open set is the opening
    /// and open windows, the hidden set the made and closed ones; a closing window is in neither.
    WindowSet mWindows;
    Observable<int> mLockTouchRefCount;
    std::deque<std::string> mFloatMessageQueue;
    bool mIsInit = false;
};

/// Short for the one window manager.
UIManager& Windows();

}  // namespace Corvane::UI
