/*
 * Loads the local version and the two lists of bundle families, and passes a set of assets to
 * `DownloadFileManager`. `Init` runs the three loads one after another, each through
 * `LoadTextAssetObject`, which reads a file or fetches a URL and gives the JSON to a reader that
 * stores it here. `DownloadPkg` and the handlers must be filled in before `DownLoad`, which uses
 * them as they stand.
 */
#include "assets/update/ota/AssetBundleVersionManager.h"

#include <algorithm>
#include <filesystem>

#include "assets/Assets.h"
#include "assets/update/Utility.h"
#include "assets/update/ota/DownloadFileManager.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace brevan {
namespace {

using Path = std::filesystem::path;

constexpr const char* kFirstVersion = "1";

std::string Locate(const std::string& file) {
    // Joining as paths leaves a `://` in the folder intact, which `LoadTextAssetObject` looks for.
    return Path(Assets::GetDataPath(file)) / file;
}

}  // namespace

// The count and byte total match `assetsList` only while entries are added through here.
void DownloadPkgInfo::AddOneAsset(std::string asset, int64_t assetBytes) {
    assetsList.push_back(std::move(asset));
    ++fileNums;
    bytes += assetBytes;
}

AssetBundleVersionManager::AssetBundleVersionManager() : downloadURL(Settings::Text("updates.downloadURL")) {}

AssetBundleVersionManager& AssetBundleVersionManager::Instance() {
    static AssetBundleVersionManager instance;
    return instance;
}

Routine AssetBundleVersionManager::Init() {
    co_await LoadLocalVersion();
    co_await LoadLocalBundleFamilyOtaVersion();
    co_await LoadBundleFamilyInPackageVersion();
}

Routine AssetBundleVersionManager::LoadLocalVersion() {
    return LoadTextAssetObject(Locate(VERSION), [this](const Value& json) {
        // A missing or malformed file gives version "1", and a number is kept as its JSON text.
        localVersion = json.IsNull() ? kFirstVersion : json.IsNumber() ? json.ToJson() : json.AsString();
    });
}

Routine AssetBundleVersionManager::LoadLocalBundleFamilyOtaVersion() {
    return LoadTextAssetObject(Locate(OTA_VERSION_LIST), [this](const Value& json) {
        bundleFamiliesOta = BundleFamily::ReadList(json);
    });
}

Routine AssetBundleVersionManager::LoadBundleFamilyInPackageVersion() {
    return LoadTextAssetObject(Locate(OTA_INPACKAGE_LIST), [this](const Value& json) {
        bundleFamiliesInPackage = BundleFamily::ReadList(json);
    });
}

// `path` and `read` are taken by value because the routine can go on after its caller's arguments
// are gone.
Routine AssetBundleVersionManager::LoadTextAssetObject(std::string path, JsonReader read) {
    const Action logFailure = [&] { Log::Error("read asset fail : " + path); };
    std::optional<std::string> text;
    if (path.find("://") == std::string::npos) {
        text = Files::Read(path);
    } else {
        Routine download = DownloadText(
            path, [&](const std::string& body) { text = body; }, logFailure);
        co_await std::move(download);
    }
    try {
        read(text ? Value::FromJson(*text) : Value());
    } catch (const DataError&) {
        logFailure();
        // The reader may have thrown halfway, so it runs again with null to replace what it left.
        // It must therefore accept null without throwing.
        read(Value());
    }
}

Routine AssetBundleVersionManager::DownloadText(std::string url,
                                                std::function<void(const std::string&)> downloadCompleted,
                                                Action downloadFail) {
    HttpRequest request(url, {.maxBytes = TextCeiling()});
    while (!request.Poll()) co_await WaitNextFrame();
    if (!request.Error().empty()) {
        Log::Error(url + ": " + request.Error());
        if (downloadFail) downloadFail();
    } else if (downloadCompleted) {
        downloadCompleted(request.Body());
    }
}

std::map<std::string, std::string> AssetBundleVersionManager::RetrieveAsset2BundleList() const {
    std::map<std::string, std::string> bundles;
    for (const BundleFamily& family : bundleFamiliesOta) {
        // An asset that two families name goes to the later one.
        for (const std::string& asset : family.assets) bundles[asset] = family.bundleName;
    }
    return bundles;
}

void AssetBundleVersionManager::DownLoad() const {
    DownloadFileManager& files = *DownloadFileManager::Instance();
    files.Reset();
    files.onDownloadCompleted = onDownloadCompleted;
    files.onDownloadProgress = onDownloadProgress;
    files.onDownloadFail = onDownloadFail;

    const std::vector<std::string>& names = DownloadPkg.assetsList;
    // All names are tested before the first is queued, so one bad name holds back the whole set.
    // The test also guards the join below, where an absolute name would replace `folder`
    // altogether. An empty list passes and goes straight on to `CheckDownloadOver`.
    if (std::all_of(names.begin(), names.end(), Utility::IsSafeName)) {
        const Path folder =
            Path(Application::Instance().persistentDataPath) / "AssetBundles" / Assets::platform;
        for (const std::string& name : names) {
            files.AddTask(
                std::make_shared<DownLoadFileTask>(DownLoadFileTask{GetDownloadURL(name), folder / name}));
        }
    } else {
        Log::Error("the download list has an unsafe name");
        files.Pause();
    }
    // With nothing queued no worker would ever end and report.
    files.CheckDownloadOver();
}

void AssetBundleVersionManager::RetryDownloadWhenFailed() {
    DownloadFileManager::Instance()->RetryWhenFailed();
}

std::string AssetBundleVersionManager::GetDownloadURL(const std::string& filename) const {
    // The join adds a slash only where one is lacking, so `downloadURL` may end in one or not.
    // `filename` must be relative, as a leading slash would make it replace all that stands before
    // it. `ui/a b` ends up as `ui/a%20b`.
    return Path(downloadURL) / Assets::platform / Utility::EscapePath(filename);
}

}  // namespace brevan
