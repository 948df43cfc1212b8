/*
 * Takes the content update from the first prompt to the loaded game scene. `Checking` runs the
 * steps in the order of `mStep`, and a step that fails offers a retry, which enters the chain
 * again through `StartUpdate`. Once the downloads run, the `Downloader`'s callbacks take over:
 * `OnComplete` installs the files and opens the scene, `OnDownloadFailed` goes back to fetching
 * the list. Pauses and network changes stop the transfers and come back through `Resume`, which
 * relies on `mStep` to know where to go on.
 */
#include "assets/update/Updater.h"

#include <fmt/core.h>

#include "assets/Assets.h"
#include "assets/PackagedAssets.h"
#include "assets/SceneAssetRequest.h"
#include "assets/update/Downloader.h"
#include "assets/update/FileRequest.h"
#include "assets/update/MessageBox.h"
#include "assets/update/Utility.h"
#include "assets/update/Versions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Fields.h"

namespace brevan {
namespace {

constexpr const char* kTitle = "提示";
constexpr const char* kQuit = "退出";
constexpr const char* kBadList = "版本文件加载失败";
constexpr const char* kSceneFolder = "Assets/Pakkor/Demo/Scenes";

/// False when `work` met damaged data or a failed write, which is logged.
bool Succeeds(const Action& work) {
    // Only `DataError` is turned into false; other exceptions pass through.
    try {
        work();
        return true;
    } catch (const DataError& failure) {
        Log::Error(failure.what());
        return false;
    }
}

float Fraction(int64_t part, int64_t whole) {
    // An empty whole counts as done, which also avoids a division by zero: 0 of 0 gives 1, 512 of
    // 2048 gives 0.25.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.0f;
}

/// The box's OK runs `onOk` while `owner` lives; its other button quits.
void ContinueOrQuit(MessageBox& box, Owner owner, Action onOk) {
    box.onComplete = [owner = std::move(owner), onOk = std::move(onOk)](MessageBox::EventId id) {
        if (id == MessageBox::EventId::No) return Updater::Quit();
        // `onOk` usually holds a bare `this`, so it must not run once the owner is gone. Quitting
        // needs no owner.
        if (owner.Alive()) onOk();
    };
}

void ShowFatalError(const std::string& error) {
    // The box's pictures cannot come from an asset system that has just failed.
    AssetSource::Install(PackagedAssets::Load);
    const Ref<MessageBox> box = MessageBox::Show(kTitle, "初始化异常错误：" + error + "请联系技术支持");
    // Both buttons quit, as there is nothing to go on with.
    box->onComplete = [](MessageBox::EventId) { Updater::Quit(); };
}

}  // namespace

Updater::Updater() : mFolder(Application::Instance().persistentDataPath + "/DLC/", mVersions) {}

void Updater::Bind(Fields& fields) {
    fields(FIELD(baseURL));
    fields(FIELD(gameScene));
    fields(FIELD(enableVFS));
    fields(FIELD(development));
}

void Updater::Start() {
    mDownloader = object().GetComponent<Downloader>();
    mDownloader->onUpdate = [this](int64_t position, int64_t size, float speed) {
        OnUpdate(position, size, speed);
    };
    mDownloader->onFinished = [this] { OnComplete(); };
    mDownloader->onFailed = [this](const std::string& error) { OnDownloadFailed(error); };
    Ref<NetworkMonitor>(object().GetComponent<NetworkMonitor>())->listener = this;
    // A URL that is already set wins over the settings.
    if (baseURL.empty()) baseURL = Settings::Text("updates.baseURL");
    Assets::updatePath = mFolder.Path();
}

void Updater::OnDestroy() {
    MessageBox::Dispose();
}

void Updater::StartUpdate() {
    Log::Info(fmt::format("StartUpdate.Development:{}", development ? "True" : "False"));
    OnStart();
    // Must come before `CloseAll`. A routine still waiting on a box would take the closed box for
    // a refusal, and `RequestDownload` would then quit the application.
    mChecking.Dispose();
    MessageBox::CloseAll();
    mChecking = StartRoutine(Checking());
}

void Updater::Clear() {
    const Ref<MessageBox> box = MessageBox::Show(kTitle, "清除数据后所有数据需要重新下载，请确认！", "清除");
    // The box can outlast the updater, so the handler checks its reference before using it.
    box->onComplete = [self = Ref<Updater>(this)](MessageBox::EventId id) {
        if (id == MessageBox::EventId::Ok && self) self->OnClear();
    };
}

void Updater::Quit() {
    Application::Instance().Quit();
}

std::string Updater::GetDownloadURL(const std::string& filename) const {
    // Nothing is put between `baseURL` and the platform, so the URL has to bring its own trailing
    // slash. Only the file name is escaped.
    return fmt::format("{}{}/{}", baseURL, mPlatform, Utility::EscapePath(filename));
}

// Names the server folder that holds a platform's content. Editor and player share one, macOS uses
// that of iOS, and a platform not listed gets an empty name.
std::string Updater::GetPlatformForAssetBundles(RuntimePlatform platform) {
    using enum RuntimePlatform;
    switch (platform) {
        case OSXEditor:
        case OSXPlayer:
        case IPhonePlayer: return "iOS";
        case WindowsEditor:
        case WindowsPlayer: return "Windows";
        case Android: return "Android";
        case WebGLPlayer: return "WebGL";
        default: return "";
    }
}

std::string Updater::GetStreamingAssetsPath() {
    return "file://" + Utility::EscapePath(Application::Instance().packageAssetsPath);
}

void Updater::OnStart() {
    if (listener) listener->OnStart();
}

void Updater::OnMessage(const std::string& msg) {
    if (listener) listener->OnMessage(msg);
}

void Updater::OnProgress(float progress) {
    if (listener) listener->OnProgress(progress);
}

void Updater::OnVersion(const std::string& ver) {
    if (listener) listener->OnVersion(ver);
}

void Updater::OnClear() {
    OnMessage("数据清除完毕");
    OnProgress(0.0f);
    mChecking.Dispose();
    MessageBox::CloseAll();
    mDownloader->Clear();
    // From here pauses and network changes are ignored, and the next start begins with the first
    // prompt again.
    mStep = Step::Wait;
    mNetworkPromptOpen = false;
    Assets::Clear();
    AssetSource::Install(PackagedAssets::Load);  // The manifest is gone.
    if (listener) listener->OnClear();
    // Comes after the downloader and the asset system have been cleared, as both work with files
    // in this folder.
    mFolder.Remove();
}

void Updater::OnApplicationPause(bool paused) {
    // While the network prompt is open, regaining the focus must not resume behind it; its OK
    // button or a returning network does that. In `Wait` no download is running.
    if (mNetworkPromptOpen || mStep == Step::Wait) return;
    if (paused) {
        mDownloader->Stop();
    } else {
        Resume();
    }
}

void Updater::OnReachablityChanged(NetworkReachability reachability) {
    if (mStep == Step::Wait) return;
    if (reachability != NetworkReachability::NotReachable) return Resume();
    // Set before the prompt appears and cleared in `Resume`. `mStep` is left alone, so the flow
    // goes on from where the network was lost.
    mNetworkPromptOpen = true;
    mDownloader->Stop();
    mChecking.Dispose();
    MessageBox::CloseAll();
    ContinueOrQuit(*MessageBox::Show("提示！", "找不到网络，请确保手机已经联网", "确定", kQuit), this,
                   [this] { Resume(); });
}

void Updater::Resume() {
    mNetworkPromptOpen = false;
    // Only `Download` has transfers to go on with. Elsewhere the routine starts anew at the
    // current step: a network lost during `Versions` means that the list is requested again.
    if (mStep != Step::Download) return StartUpdate();
    MessageBox::CloseAll();
    mDownloader->Restart();
}

void Updater::OfferRetry(const std::string& reason) {
    ContinueOrQuit(*MessageBox::Show(kTitle, reason, "重试", kQuit), this, [this] { StartUpdate(); });
}

// Separate tests rather than a switch, because each step that succeeds sets `mStep` to a later
// one, which a line further down picks up in the same run. Declining the copy goes from `Copy`
// straight to `Versions`. A step that fails leaves a value that no later line matches, so the
// routine ends there and waits for the retry.
Routine Updater::Checking() {
    Utility::CreateFolder(mFolder.Path());
    if (mStep == Step::Wait) co_await RequestVFS();
    if (mStep == Step::Copy) co_await RequestCopy();
    if (mStep == Step::Coping) co_await UpdateCopy();
    if (mStep == Step::Versions) co_await RequestVersions();
    if (mStep == Step::Prepared) co_await RequestDownload();
}

Routine Updater::RequestVFS() {
    const Ref<MessageBox> box =
        MessageBox::Show(kTitle, "是否开启VFS？开启有助于提升IO性能和数据安全。", "开启");
    co_await box->Closed();
    // The choice holds for the whole run: it decides both what `Plan` asks for and whether
    // `Install` packs the disk.
    enableVFS = box->isOk;
    mStep = Step::Copy;
}

Routine Updater::RequestCopy() {
    FileRequest request(GetStreamingAssetsPath() + "/" + Versions::Filename, mFolder.PackageList(),
                        TextCeiling());
    while (!request.Poll()) co_await WaitNextFrame();

    // Without a list of its own the package counts for nothing, and the server supplies every file.
    bool copy = false;
    // The order matters: versions are compared only once the package's list has arrived and can be
    // read. The copy is offered only for a newer package: installed 3 and packaged 5 asks, 5 and 5
    // does not.
    if (request.Error().empty() && Succeeds([this] { mVersions.LoadVersions(mFolder.PackageList()); }) &&
        Versions::LoadVersion(mFolder.InstalledList()) < Versions::LoadVersion(mFolder.PackageList())) {
        const Ref<MessageBox> box = MessageBox::Show(kTitle, "是否将资源解压到本地？", "解压", "跳过");
        co_await box->Closed();
        copy = box->isOk;
    }
    mStep = copy ? Step::Coping : Step::Versions;
}

Routine Updater::UpdateCopy() {
    std::vector<VFile> files;
    if (!Succeeds([&] { files = mVersions.LoadVersions(mFolder.PackageList()); })) {
        mStep = Step::Copy;
        co_return OfferRetry(kBadList);
    }
    // When the disk heads the list, it alone is copied and the other records are dropped.
    const bool wholeDisk = !files.empty() && files.front().name == Versions::Dataname;
    if (wholeDisk) files.resize(1);

    for (int64_t index = 0; index < std::ssize(files); ++index) {
        const VFile& file = files[index];
        Download copy(GetStreamingAssetsPath() + "/" + Utility::EscapePath(file.name), file.name,
                      mFolder.Path() + file.name, file.hash, file.len);
        // Driven by hand, one `Update` a frame, without the `Downloader`. These files go directly
        // to their final place, not to `Incoming()`.
        for (copy.Start(); !copy.finished; copy.Update()) {
            if (wholeDisk) {
                OnMessage("正在复制文件");
                OnProgress(copy.GetProgress());
            }
            co_await WaitNextFrame();
        }
        // `mStep` stays at `Coping`, so a retry goes through the files from the first one again.
        if (!copy.dowloadError.empty()) co_return OfferRetry("复制文件失败：" + copy.dowloadError);
        if (wholeDisk) break;
        OnMessage(fmt::format("正在复制文件：{}/{}", index, files.size()));
        OnProgress(Fraction(index, std::ssize(files)));
    }
    mStep = Step::Versions;
}

Routine Updater::RequestVersions() {
    OnMessage("正在获取版本信息...");
    if (!Application::Instance().internetReachable) co_return OfferRetry("请检查网络连接状态");

    // Saved apart from the installed list, which stays in force until `Install` replaces it.
    FileRequest request(GetDownloadURL(Versions::Filename), mFolder.ServerList(), TextCeiling());
    while (!request.Poll()) co_await WaitNextFrame();
    if (!request.Error().empty()) co_return OfferRetry("获取服务器版本失败：" + request.Error());
    // On failure the step remains `Versions`, so the retry fetches the list anew instead of
    // reading the bad one again.
    if (!Succeeds([this] { PrepareDownloads(); })) co_return OfferRetry(kBadList);
    mStep = Step::Prepared;
}

void Updater::PrepareDownloads() {
    // A retry comes through here again; without this its files would be added to those of the last
    // attempt. Clearing before `Plan` also means that a bad list leaves no downloads behind.
    mDownloader->Clear();
    for (const VFile& file : mFolder.Plan(enableVFS)) {
        mDownloader->AddDownload(GetDownloadURL(file.name), file.name, mFolder.Incoming() + file.name,
                                 file.hash, file.len);
    }
}

Routine Updater::RequestDownload() {
    OnMessage("正在检查版本信息...");
    // With nothing to fetch, the new list must still be installed and the scene opened.
    if (mDownloader->Downloads().empty()) co_return OnComplete();

    // Files that have already arrived in full need no consent, only their check.
    if (mDownloader->Size() > 0) {
        const std::string size = Downloader::GetDisplaySize(mDownloader->Size());
        const Ref<MessageBox> box =
            MessageBox::Show(kTitle, fmt::format("发现内容更新，总计需要下载 {} 内容", size), "下载", kQuit);
        co_await box->Closed();
        if (!box->isOk) co_return Quit();
    }
    mDownloader->StartDownload();
    // Until now an interruption led back to the consent prompt; from now on `Resume` continues the
    // transfers instead.
    mStep = Step::Download;
}

void Updater::OnUpdate(int64_t position, int64_t size, float speed) {
    OnMessage(fmt::format("下载中...{}/{}, 速度：{}", Downloader::GetDisplaySize(position),
                          Downloader::GetDisplaySize(size), Downloader::GetDisplaySpeed(speed)));
    OnProgress(Fraction(position, size));
}

// Files that have arrived whole and still match the new list are not fetched again, as `Plan`
// leaves them out.
void Updater::OnDownloadFailed(const std::string& error) {
    // The server may have moved on to another version, so a retry fetches its list again.
    mStep = Step::Versions;
    OfferRetry("下载失败：" + error);
}

// Reached from the downloader when everything has arrived, or directly from `RequestDownload` when
// there was nothing to fetch.
void Updater::OnComplete() {
    if (enableVFS && !mDownloader->Downloads().empty()) OnMessage("更新本地版本信息");
    if (!Succeeds([this] { mFolder.Install(enableVFS); })) {
        // `Install` works on the list fetched in `Versions`, so a retry starts by fetching that
        // again.
        mStep = Step::Versions;
        return OfferRetry("更新本地版本信息失败");
    }
    // From here on, neither the focus nor the network may start the flow again.
    mStep = Step::Wait;
    OnProgress(1.0f);
    OnMessage("更新完成");
    // A version of zero or less is not shown.
    if (const int version = Versions::LoadVersion(mFolder.InstalledList()); version > 0) {
        OnVersion(std::to_string(version));
    }
    StartRoutine(LoadGameScene());
}

Routine Updater::LoadGameScene() {
    OnMessage("正在初始化");
    const AssetRequestPtr manifest = Assets::Initialize();
    manifest->Retain();
    co_await manifest->Done();
    manifest->Release();
    if (!manifest->error.empty()) co_return ShowFatalError(manifest->error);

    // Added before the load below, so that it already counts when `gameScene` is looked up.
    Assets::AddSearchPath(kSceneFolder);
    OnProgress(0.0f);
    OnMessage("加载游戏场景");
    const SceneAssetRequestPtr scene = Assets::LoadSceneAsync(gameScene, false);
    if (!scene) co_return ShowFatalError("invalid path");
    // Polled each frame rather than awaited once, so that the progress bar moves.
    while (!scene->IsDone()) {
        OnProgress(scene->Progress());
        co_await WaitNextFrame();
    }
    if (!scene->error.empty()) ShowFatalError(scene->error);
}

}  // namespace brevan
