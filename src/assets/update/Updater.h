/// Brings the bundles on the device up to a server's version, asking the player at each step, and then
/// loads the game's scene. It needs a `Downloader` and a `NetworkMonitor` on its object, and waits for
/// `StartUpdate`. See docs/updates.md.
#pragma once

#include "assets/update/NetworkMonitor.h"
#include "assets/update/UpdateFolder.h"
#include "assets/update/Versions.h"
#include "engine/core/Application.h"
#include "engine/reactive/Routine.h"

namespace brevan {

class Downloader;

/// Follows an update.
class IUpdater {
public:
    virtual void OnStart() = 0;
    virtual void OnMessage(const std::string& msg) = 0;
    /// From 0 to 1.
    virtual void OnProgress(float progress) = 0;
    virtual void OnVersion(const std::string& ver) = 0;
    virtual void OnClear() = 0;

protected:
    ~IUpdater() = default;
};

class Updater final : public engine::Component, public IUpdater, public INetworkMonitorListener {
public:
    enum class Step { Wait, Copy, Coping, Versions, Prepared, Download };

    std::string baseURL;  ///< Ends in "/"; the setting `updates.baseURL` unless it is set.
    std::string gameScene = "Game.tovra";
    bool enableVFS = true;
    bool development = false;
    IUpdater* listener = nullptr;

    Updater();
    void Bind(engine::Fields& fields) override;

    /// Starts the flow, or takes it up again at the step that it has reached.
    void StartUpdate();
    /// Asks whether to delete everything downloaded.
    void Clear();
    static void Quit();

    Step CurrentStep() const { return mStep; }
    std::string GetDownloadURL(const std::string& filename) const;
    /// The server's folder for the platform, which differs from the name of its bundles on the desktops;
    /// empty for a platform that has none.
    static std::string GetPlatformForAssetBundles(engine::RuntimePlatform platform);
    static std::string GetStreamingAssetsPath();

    void OnStart() override;
    void OnMessage(const std::string& msg) override;
    void OnProgress(float progress) override;
    void OnVersion(const std::string& ver) override;
    void OnClear() override;
    void OnReachablityChanged(NetworkReachability reachability) override;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Each step moves `mStep` on when it succeeds; a failure leaves it and offers a retry.
    engine::Routine Checking();
    engine::Routine RequestVFS();
    engine::Routine RequestCopy();
    engine::Routine UpdateCopy();
    engine::Routine RequestVersions();
    engine::Routine RequestDownload();
    engine::Routine LoadGameScene();

    void PrepareDownloads();
    void OnUpdate(int64_t position, int64_t size, float speed);
    void OnDownloadFailed(const std::string& error);
    void OnComplete();
    void OfferRetry(const std::string& reason);
    void Resume();

    Step mStep = Step::Wait;
    std::string mPlatform = GetPlatformForAssetBundles(engine::Application::Instance().platform);
    Versions mVersions;  // The package's list and the server's, for this update alone.
    UpdateFolder mFolder;
    engine::Ref<Downloader> mDownloader;
    engine::Subscription mChecking;
    bool mNetworkPromptOpen = false;
};

}  // namespace brevan
