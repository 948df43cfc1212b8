#include "framework/ui/UIManager.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/constants/Res.h"
#include "framework/core/LogManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIAnimManager.h"
#include "framework/ui/UIHelper.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIStackManager.h"
#include "framework/ui/UISystemEvent.h"
#include "framework/ui/WindowRegistry.h"
#include "framework/utils/ViewExtensions.h"
#include "screens/game/tips/CommonFloatTipsUI.h"
#include "services/analytics/GameLogManager.h"

namespace Corvane::UI {
namespace {

using Status = UIWindowBase::WindowStatus;
using UISystemEvent::Dispatch;

UIWindowBase* FindLive(const auto& windows, std::string_view key) {
    const auto found = windows.find(key);
    UIWindowBase* ui = found == windows.end() ? nullptr : found->second.Get();
    return ui && !ui->object().IsDestroyed() ? ui : nullptr;
}

/// A window's failure must not leave the manager half way through its work.
void RunHook(std::string_view failurePrefix, const Action& hook) {
    try {
        hook();
    } catch (const std::exception& failure) {
        Problems::Report(fmt::format("{}{}", failurePrefix, failure.what()));
    }
}

void DisposeWindow(UIWindowBase& ui) {
    RunHook("OnDestroy :", [&] {
        Dispatch(&ui, UIEvent::OnDestroy);
        ui.Dispose();
    });
}

void SetTakesTaps(UIWindowBase& ui, bool takesTaps) {
    CorvaneAPIExtension::GetComponentExt<CanvasGroup>(ui.object()).interactable = takesTaps;
}

void RegisterWindowEvents() {
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnInit, [](UIWindowBase& ui, const UIArgs&) {
        WindowRegistry::RegisterMediatorOf(ui);
        ui.NotchScreenAdpater();
    });
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, [](UIWindowBase& ui, const UIArgs&) {
        GameLogManager::Instance().LogUIOpenEvents(ui.UIClassName());
    });
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, [](UIWindowBase& ui, const UIArgs&) {
        GameLogManager::Instance().LogUICloseEvents(ui.UIClassName());
    });
    UISystemEvent::RegisterAllUIEvent(
        UIEvent::OnDestroy, [](UIWindowBase& ui, const UIArgs&) { WindowRegistry::RemoveMediatorOf(ui); });
}

}  // namespace

UIManager& Windows() {
    return *UIManager::Instance();
}

void UIManager::Bind(Fields& fields) {
    fields(FIELD(uiRootNode));
    fields(FIELD(uiCamera));
    fields(FIELD(touchShield));
}

void UIManager::Init() {
    if (std::exchange(mIsInit, true)) return;
    mLockTouchRefCount.Subscribe(*this, [this](int count) { touchShield->SetActive(count > 0); });
    mUILayerManager = object().GetComponent<UI::UILayerManager>();
    mUIAnimManager = object().GetComponent<UI::UIAnimManager>();
    mUIStackManager = object().GetComponent<UI::UIStackManager>();
    object().KeepAcrossScenes();
    UIHelper::InitUIAssetPath();
    RegisterWindowEvents();
}

void UIManager::Update() {
    if (Input::BackReleased()) OfferBackKey();
}

// A window on its way out is no longer open, so the key passes it by.
void UIManager::OfferBackKey() const {
    const std::vector<UIWindowBase*> shown = OpenedWindows();
    for (auto ui = shown.rbegin(); ui != shown.rend(); ++ui) {
        if ((*ui)->ActiveInHierarchy() && (*ui)->OnBackPressed()) return;
    }
}

UI::UILayerManager& UIManager::UILayerManager() {
    Init();
    return *mUILayerManager;
}

UI::UIAnimManager& UIManager::UIAnimManager() {
    Init();
    return *mUIAnimManager;
}

UI::UIStackManager& UIManager::UIStackManager() {
    Init();
    return *mUIStackManager;
}

UIWindowBase& UIManager::OpenUIWindow(std::string_view uiClassName, bool isPlayAnim, UICallBack callback,
                                      UIArgs objs) {
    const std::string key(uiClassName);
    if (UIWindowBase* moving = GetAnyWindowBase(key)) UIAnimManager().Settle(*moving);
    UIWindowBase* existing = GetAnyWindowBase(key);
    UIWindowBase& ui = existing ? *existing : CreateUIWindow(key);

    if (mHideUIDict.erase(key) == 0) LogManager::Log("[错误]: 找不到名为 ", key, " 的UI");
    mClosingUIDict.erase(key);
    mOpenedUIDict[key] = &ui;
    BeginOpening(ui);
    Dispatch(&ui, UIEvent::OnOpen);
    RunHook(fmt::format("[异常]: {} 打开(OnOpen)出错: ", key), [&] { ui.OnOpen(); });
    Dispatch(&ui, UIEvent::OnOpened);

    UICallBack opened = [callback = std::move(callback)](UIWindowBase& window, const UIArgs& args) {
        EndOpening(window);
        callback(window, args);
    };
    // A window may have closed itself while opening; its exit must then be left to run.
    if (isPlayAnim && GetIsExits(ui)) {
        UIAnimManager().StartEnterAnim(ui, std::move(opened), std::move(objs));
    } else {
        UIAnimManager().EndEnterAnim(ui, opened, objs);
    }
    return ui;
}

UIWindowBase& UIManager::CreateUIWindow(const std::string& key) {
    Init();
    const std::string path = UIHelper::GetAssetPathByUIName(key);
    if (path.empty()) throw DataError(fmt::format("The window {} has no template", key));
    SceneObject* object = PoolManager::Instance()->TakeUIWindow(path);
    auto* ui = object ? object->GetComponent<UIWindowBase>() : nullptr;
    if (!ui || ClassKey(typeid(*ui)) != key) {
        UIHelper::RecycleUIWindow(object);
        throw DataError(fmt::format("The template {} does not hold the window {}", path, key));
    }

    Dispatch(ui, UIEvent::OnInit);
    RunHook(fmt::format("[异常]: {} 初始化(OnInit)出错: ", key), [&] { ui->Init(key); });
    mHideUIDict[key] = ui;
    ui->Hide();
    UILayerManager().SetLayer(*ui);
    return *ui;
}

void UIManager::CloseUIWindow(UIWindowBase& ui, bool isPlayAnim, UICallBack callback, UIArgs objs) {
    UIAnimManager().Settle(ui);
    const std::string& key = ui.UIClassName();
    if (!key.empty() && mOpenedUIDict.erase(key) == 0) {
        LogManager::Log("[错误] 找不到需要移除的UI名字: ->", key, "<-  ", ui.object().name);
    }
    mClosingUIDict[key] = &ui;
    BeginClosing(ui);
    if (!isPlayAnim) {
        CloseUIWindowCallBack(ui);
        callback(ui, objs);
        return;
    }
    const auto finish = [this, callback = std::move(callback)](UIWindowBase& closed, const UIArgs& args) {
        Guarded([&] { callback(closed, args); });
        // Unless the callback has opened the window again, or closed it itself.
        if (mClosingUIDict[closed.UIClassName()] == &closed) CloseUIWindowCallBack(closed);
    };
    UIAnimManager().StartExitAnim(ui, finish, std::move(objs));
}

void UIManager::CloseUIWindow(std::string_view uiClassName, bool isPlayAnim, UICallBack callback,
                              UIArgs objs) {
    if (UIWindowBase* ui = GetUI(uiClassName)) {
        CloseUIWindow(*ui, isPlayAnim, std::move(callback), std::move(objs));
    }
}

void UIManager::BeginOpening(UIWindowBase& ui) {
    ui.windowStatus = Status::OpenAnim;
    ui.Show();
    UIStackManager().PushBackUI(ui);
    UILayerManager().SetLayer(ui);
    SetTakesTaps(ui, true);
}

void UIManager::EndOpening(UIWindowBase& ui) {
    if (ui.windowStatus == Status::OpenAnim) ui.windowStatus = Status::Open;
}

// A second tap on a closing window would pay or restart again.
void UIManager::BeginClosing(UIWindowBase& ui) {
    ui.windowStatus = Status::CloseAnim;
    SetTakesTaps(ui, false);
}

void UIManager::CloseUIWindowCallBack(UIWindowBase& ui) {
    const std::string& key = ui.UIClassName();
    ui.windowStatus = Status::Close;
    Dispatch(&ui, UIEvent::OnClose);
    RunHook(fmt::format("[异常]: {} 关闭(OnClose)出错: ", key), [&] { ui.OnClose(); });
    UIStackManager().RemoveUI(ui);
    if (GetUI(key) == &ui) return;  // Its own `OnClose` opened it again.

    mClosingUIDict.erase(key);
    UILayerManager().RestoreLayer(ui);
    mHideUIDict[key] = &ui;
    ui.Hide();
    Dispatch(&ui, UIEvent::OnClosed);
}

UIWindowBase* UIManager::GetUI(std::string_view uiName) const {
    return FindLive(mOpenedUIDict, uiName);
}

UIWindowBase* UIManager::GetHideUI(std::string_view uiClassName) const {
    return FindLive(mHideUIDict, uiClassName);
}

UIWindowBase* UIManager::GetAnyWindowBase(std::string_view uiClassName) const {
    for (const WindowSet* windows : {&mOpenedUIDict, &mHideUIDict, &mClosingUIDict}) {
        if (UIWindowBase* ui = FindLive(*windows, uiClassName)) return ui;
    }
    return nullptr;
}

std::vector<UIWindowBase*> UIManager::OpenedWindows() const {
    std::vector<UIWindowBase*> windows;
    for (const auto& [key, ui] : mOpenedUIDict) {
        if (ui) windows.push_back(ui);
    }
    std::ranges::stable_sort(windows, {}, [](const UIWindowBase* ui) {
        return std::pair(ui->canvas().sortingLayer, ui->canvas().sortingOrder);
    });
    return windows;
}

int UIManager::GetExistMaxOrder() const {
    int highest = std::numeric_limits<int>::min();
    for (const UIWindowBase* ui : OpenedWindows()) highest = std::max(highest, ui->canvas().sortingOrder);
    return highest;
}

void UIManager::DestroyUI(UIWindowBase& uiWindow) {
    const std::string& key = uiWindow.UIClassName();
    LogManager::Log("UIManager DestroyUI ", key);
    if (mHideUIDict.erase(key) == 0) mOpenedUIDict.erase(key);
    DisposeWindow(uiWindow);
}

void UIManager::DestroyAllUI() {
    DestroyAllActiveUI();
    DestroyAllHideUI();
}

void UIManager::DestroyAll(WindowSet& windows) {
    for (const auto& [key, ui] : std::exchange(windows, {})) {
        if (ui) DisposeWindow(*ui);
    }
}

void UIManager::PushMessage(std::string msg) {
    mFloatMessageQueue.push_back(std::move(msg));
    if (mFloatMessageQueue.size() == 1) ShowHeadMessage();
}

void UIManager::ShowHeadMessage() {
    const Ref<CommonFloatTipsUI> tip =
        PoolManager::Instance()->Take(Res::PREFAB_COMMON_FLOAT_TIPS, 1)->GetComponent<CommonFloatTipsUI>();
    UILayerManager().SetLayer(*tip);
    tip->Init(mFloatMessageQueue.front());
    tip->Show([this] {
        mFloatMessageQueue.pop_front();
        if (!mFloatMessageQueue.empty()) ShowHeadMessage();
    });
}

void UIManager::OpenCommonDialog(std::string title, std::string content) {
    OpenUIWindow(WindowKeys::CommonTipsDialog, kAnimated).Refresh({std::move(title), std::move(content)});
}

}  // namespace Corvane::UI
