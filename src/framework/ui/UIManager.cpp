#include "framework/ui/UIManager.h"

#include <limits>

#include "engine/core/Application.h"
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

bool InOpenSet(const UIWindowBase& ui) {
    return ui.windowStatus() == Status::OpenAnim || ui.windowStatus() == Status::Open;
}

bool InHiddenSet(const UIWindowBase& ui) {
    return ui.windowStatus() == Status::Create || ui.windowStatus() == Status::Close;
}

void SetTakesTaps(UIWindowBase& ui, bool takesTaps) {
    CorvaneAPIExtension::GetComponentExt<CanvasGroup>(ui.object()).interactable = takesTaps;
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
    // The canvas on this object subscribed as it woke, so it has its new size when the windows hear of it.
    Application::Instance().onScreenResized.Subscribe(*this, [this] { LayOutShown(); });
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

void UIManager::LayOutShown() const {
    for (const auto& [key, ui] : mWindows) {
        if (!ui || InHiddenSet(*ui)) continue;
        RunHook(fmt::format("{} LayOut: ", key), [&] { ui->LayOut(); });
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

// A window's lifecycle, kept in its `windowStatus` and changed only by the four transitions below:
//
//     closed --BeginOpening--> opening --EndOpening--> open
//     opening or open --BeginClosing--> closing --EndClosing--> closed
//
// A made window counts as closed. Opening or closing a window first brings its running enter or exit
// animation to its end (`Settle`), so that a late end cannot undo the newer call. A hook or callback
// may open or close the window again in the middle of a transition, and the later call has its way:
// - a window that its `OnOpen` closed plays no enter animation, and its exit runs;
// - a window that its exit's callback opened again, or closed at once, skips the close step of that exit;
// - a window that its `OnClose` opened again stays shown;
// - a window destroyed while closing, as by its exit's callback, is closed first and then destroyed.

// The status comes first: the window's place on top counts the open set, which it has then joined.
void UIManager::BeginOpening(UIWindowBase& ui) {
    ui.mWindowStatus = Status::OpenAnim;
    ui.Show();
    UIStackManager().PushBackUI(ui);
    UILayerManager().SetLayer(ui);
    SetTakesTaps(ui, true);
}

void UIManager::EndOpening(UIWindowBase& ui) {
    if (ui.windowStatus() == Status::OpenAnim) ui.mWindowStatus = Status::Open;
}

// A second tap on a closing window would pay or restart again.
void UIManager::BeginClosing(UIWindowBase& ui) {
    ui.mWindowStatus = Status::CloseAnim;
    SetTakesTaps(ui, false);
}

void UIManager::EndClosing(UIWindowBase& ui) {
    ui.mWindowStatus = Status::Close;
    Dispatch(&ui, UIEvent::OnClose);
    RunHook(fmt::format("[异常]: {} 关闭(OnClose)出错: ", ui.UIClassName()), [&] { ui.OnClose(); });
    UIStackManager().RemoveUI(ui);
    if (GetIsExits(ui)) return;  // Its `OnClose` opened it again.

    UILayerManager().RestoreLayer(ui);
    ui.Hide();
    Dispatch(&ui, UIEvent::OnClosed);
}

UIWindowBase& UIManager::OpenUIWindow(std::string_view uiClassName, bool isPlayAnim, UICallBack callback,
                                      UIArgs objs) {
    const std::string key(uiClassName);
    // The end of an exit runs its callback, which may destroy the window; a new one is made then.
    if (UIWindowBase* moving = GetAnyWindowBase(key)) UIAnimManager().Settle(*moving);
    UIWindowBase* existing = GetAnyWindowBase(key);
    UIWindowBase& ui = existing ? *existing : CreateUIWindow(key);
    if (!GetIsExitsHide(ui)) LogManager::Log("[错误]: 找不到名为 ", key, " 的UI");

    BeginOpening(ui);
    Dispatch(&ui, UIEvent::OnOpen);
    RunHook(fmt::format("[异常]: {} 打开(OnOpen)出错: ", key), [&] { ui.OnOpen(); });
    if (GetIsExits(ui)) RunHook(fmt::format("{} LayOut: ", key), [&] { ui.LayOut(); });
    Dispatch(&ui, UIEvent::OnOpened);

    UICallBack opened = [callback = std::move(callback)](UIWindowBase& window, const UIArgs& args) {
        EndOpening(window);
        callback(window, args);
    };
    if (isPlayAnim && GetIsExits(ui)) {  // Unless its `OnOpen` closed it.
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
    mWindows[key] = ui;
    ui->Hide();
    UILayerManager().SetLayer(*ui);
    return *ui;
}

void UIManager::Prepare(std::string_view uiClassName) {
    if (!GetAnyWindowBase(uiClassName)) CreateUIWindow(std::string(uiClassName));
}

void UIManager::CloseUIWindow(UIWindowBase& ui, bool isPlayAnim, UICallBack callback, UIArgs objs) {
    UIAnimManager().Settle(ui);
    if (!GetIsExits(ui)) {
        LogManager::Log("[错误] 找不到需要移除的UI名字: ->", ui.UIClassName(), "<-  ", ui.object().name);
    }
    BeginClosing(ui);
    if (!isPlayAnim) {
        EndClosing(ui);
        callback(ui, objs);
        return;
    }
    UIAnimManager().StartExitAnim(ui, CloseUIWindowCallBack(std::move(callback)), std::move(objs));
}

UICallBack UIManager::CloseUIWindowCallBack(UICallBack callback) {
    return [this, callback = std::move(callback)](UIWindowBase& window, const UIArgs& args) {
        Guarded([&] { callback(window, args); });
        // Unless the callback opened it again, or closed it at once.
        if (window.windowStatus() == Status::CloseAnim) EndClosing(window);
    };
}

void UIManager::CloseUIWindow(std::string_view uiClassName, bool isPlayAnim, UICallBack callback,
                              UIArgs objs) {
    if (UIWindowBase* ui = GetUI(uiClassName)) {
        CloseUIWindow(*ui, isPlayAnim, std::move(callback), std::move(objs));
    }
}

UIWindowBase* UIManager::GetUI(std::string_view uiName) const {
    UIWindowBase* ui = GetAnyWindowBase(uiName);
    return ui && InOpenSet(*ui) ? ui : nullptr;
}

UIWindowBase* UIManager::GetHideUI(std::string_view uiClassName) const {
    UIWindowBase* ui = GetAnyWindowBase(uiClassName);
    return ui && InHiddenSet(*ui) ? ui : nullptr;
}

UIWindowBase* UIManager::GetAnyWindowBase(std::string_view uiClassName) const {
    const auto found = mWindows.find(uiClassName);
    UIWindowBase* ui = found == mWindows.end() ? nullptr : found->second.Get();
    return ui && !ui->object().IsDestroyed() ? ui : nullptr;
}

std::vector<UIWindowBase*> UIManager::OpenedWindows() const {
    std::vector<UIWindowBase*> windows;
    for (const auto& [key, ui] : mWindows) {
        if (ui && InOpenSet(*ui)) windows.push_back(ui);
    }
    std::ranges::stable_sort(windows, {}, [](const UIWindowBase* ui) {
        return std::pair(ui->canvas().sortingLayer, ui->canvas().sortingOrder);
    });
    return windows;
}

int UIManager::GetExistMaxOrder() const {
    int highest = std::numeric_limits<int>::min();
    for (const UIWindowBase* ui : OpenedWindows())
        highest = std::max(highest, ui->canvas().sortingOrder.Get());
    return highest;
}

// A window destroyed on its way out, as by its exit's callback, is closed first, so that its `OnClose`
// runs while the window and its mediator are still there; the exit then has no close step left to run.
void UIManager::DestroyUI(UIWindowBase& uiWindow) {
    if (uiWindow.windowStatus() == Status::CloseAnim) EndClosing(uiWindow);
    const std::string& key = uiWindow.UIClassName();
    LogManager::Log("UIManager DestroyUI ", key);
    mWindows.erase(key);
    DisposeWindow(uiWindow);
}

void UIManager::DestroyAllActiveUI() {
    DestroyAll(InOpenSet);
}

void UIManager::DestroyAllHideUI() {
    DestroyAll(InHiddenSet);
}

void UIManager::DestroyAllUI() {
    DestroyAllActiveUI();
    DestroyAllHideUI();
}

// All leave the set before the first is destroyed, whose hooks may open windows.
void UIManager::DestroyAll(bool (*inSet)(const UIWindowBase&)) {
    std::vector<Ref<UIWindowBase>> doomed;
    std::erase_if(mWindows, [&](const auto& entry) {
        UIWindowBase* ui = entry.second;
        const bool chosen = ui && inSet(*ui);
        if (chosen) doomed.emplace_back(ui);
        return chosen;
    });
    for (UIWindowBase* ui : doomed) {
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
