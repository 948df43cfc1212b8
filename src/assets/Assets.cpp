/*
 * Turns paths into shared, counted requests and drives them frame by frame. OnLoadManifest fills
 * gLookups; a load by path resolves against it and finds or makes a request in gAssets, and a
 * listed asset's request in turn asks for its bundles, which are cached in gBundles. Initialize
 * must come first, and its manifest request must finish before other lookups can succeed. Update
 * then advances both caches and unloads what is unused. Scenes go through gScenes instead, with a
 * new request for each call.
 */
#include "assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "assets/Manifest.h"
#include "assets/ManifestRequest.h"
#include "assets/RequestCache.h"
#include "assets/SceneAssetRequest.h"
#include "assets/WebRequests.h"
#include "assets/update/Versions.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/Scene.h"
#include "framework/core/LogManager.h"

namespace brevan {
namespace {

/// What the manifest says, and where else to look.
struct Lookups {
    // Full asset path to the name of the bundle that holds it; a path missing here counts as
    // unlisted.
    std::unordered_map<std::string, std::string> assetToBundles;
    std::unordered_map<std::string, std::vector<std::string>> bundleToDependencies;
    std::unordered_map<std::string, int64_t> bundleLengths;
    std::vector<std::string> activeVariants;
    // Tried in the order they were added; the first folder that gives a listed path wins.
    std::vector<std::string> searchPaths;
};

Lookups gLookups;
// Keyed by resolved asset path, while gBundles is keyed by full file path, folder included.
RequestCache gAssets;
RequestCache gBundles;
std::deque<BundleRequestPtr> gWaitingBundles;  // Held back by `MAX_BUNDLES_PERFRAME`.
std::vector<SceneAssetRequestPtr> gScenes;
// The last scene loaded without additive; it is released when the next such scene is requested.
SceneAssetRequestPtr gRunningScene;

template <class... Parts>
void Trace(const Parts&... parts) {
    Corvane::LogManager::Log(Assets::TAG, parts...);
}

// With three items, 0 to 2 pass while -1 and 3 fail; an empty vector accepts nothing.
template <class T>
bool IsIndexOf(int index, const std::vector<T>& items) {
    return index >= 0 && static_cast<size_t>(index) < items.size();
}

bool IsUrl(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://") || path.starts_with("file://") ||
           path.starts_with("ftp://");
}

/// `elsewhere` is true when an unlisted path can still be loaded by other means.
std::string ResolvePath(const std::string& path, bool elsewhere) {
    if (gLookups.assetToBundles.contains(path)) return path;
    for (const std::string& folder : gLookups.searchPaths) {
        // Folder Assets/UI and path icon.png give Assets/UI/icon.png, so a stored folder needs no
        // slash at its end.
        std::string candidate = fmt::format("{}/{}", folder, path);
        if (gLookups.assetToBundles.contains(candidate)) return candidate;
    }
    (elsewhere ? Log::Error : Problems::Report)("资源没有收集打包" + path);
    // The path goes back unchanged, so the caller can still make a request, which then loads by
    // other means or fails.
    return path;
}

// The manifest is asked first, so a listed path is read from its bundle even if it looks like a
// URL. The last case is the base class, whose Load fails at once.
AssetRequestPtr MakeAssetRequest(const std::string& path, bool async) {
    if (const auto bundle = Assets::GetAssetBundleName(path)) {
        if (async) return std::make_shared<BundleAssetRequestAsync>(*bundle);
        return std::make_shared<BundleAssetRequest>(*bundle);
    }
    if (IsUrl(path) || path.starts_with("jar:file://")) return std::make_shared<WebAssetRequest>();
    return std::make_shared<AssetRequest>();
}

AssetRequestPtr RequestAsset(const std::string& givenPath, AssetType type, bool async) {
    if (givenPath.empty()) {
        Log::Error("invalid path");
        return nullptr;
    }
    // An unlisted URL can still be fetched; any other unlisted path is a missing asset.
    const std::string path = ResolvePath(givenPath, IsUrl(givenPath));
    // Looked up by the resolved path, so a short path and its full form share one request.
    AssetRequestPtr request = gAssets.Find(path);
    if (!request) {
        request = MakeAssetRequest(path, async);
        // The name must be set before Load, which derives the file to read from it.
        request->name = path;
        request->assetType = type;
        gAssets.Add(request);
        request->Load();
        Trace("LoadAsset:", path);
    } else if (!async) {
        // An earlier async call may have left the request pending, and this caller expects the
        // result now.
        request->LoadImmediate();
    }
    // A cached request is scheduled too: callbacks in completed run only from its Update, even
    // when the request is already done.
    gAssets.Schedule(request);
    request->Retain();
    return request;
}

BundleRequestPtr MakeBundleRequest(const std::string& name, const std::string& path, bool async) {
    if (IsUrl(path)) {
        auto request = std::make_shared<WebBundleRequest>();
        if (const auto listed = gLookups.bundleLengths.find(name); listed != gLookups.bundleLengths.end())
            request->len = listed->second;
        return request;
    }
    return async ? std::make_shared<BundleRequestAsync>() : std::make_shared<BundleRequest>();
}

void StartBundle(const BundleRequestPtr& request) {
    request->Load();
    gBundles.Schedule(request);
    Trace("LoadBundle: ", request->name);
}

BundleRequestPtr RequestBundle(const std::string& givenName, bool async) {
    if (givenName.empty()) {
        Log::Error("assetBundleName == null");
        return nullptr;
    }
    const std::string name = Assets::RemapVariantName(givenName);
    const std::string path = Assets::GetDataPath(name) + name;
    // The cast holds because gBundles receives nothing but the BundleRequest objects made below.
    BundleRequestPtr request = std::static_pointer_cast<BundleRequest>(gBundles.Find(path));
    if (!request) {
        request = MakeBundleRequest(name, path, async);
        request->name = path;
        gBundles.Add(request);
        // A URL waits its turn even in a blocking call, as a download does not finish within the
        // call anyway.
        if ((async || IsUrl(path)) && Assets::MAX_BUNDLES_PERFRAME > 0) {
            gWaitingBundles.push_back(request);
        } else {
            StartBundle(request);
        }
    } else if (!async) {
        request->LoadImmediate();
    }
    request->Retain();
    return request;
}

void UpdateAssets() {
    gAssets.Update();
    for (const std::string& name : gAssets.UnloadUnused()) Trace("UnloadAsset:", name);

    // A copy, as entering a scene runs code that may load another.
    for (const SceneAssetRequestPtr& scene : std::vector(gScenes)) {
        if (scene->Update() || !scene->IsUnused()) continue;
        // The loop variable refers to the copy, so the request survives being erased here and can
        // still be unloaded below.
        std::erase(gScenes, scene);
        Trace("UnloadScene:", scene->name);
        scene->Unload();
    }
}

void UpdateBundles() {
    const int limit = Assets::MAX_BUNDLES_PERFRAME;
    // With a limit of 3, nothing starts while three bundles are scheduled; with no limit the queue
    // empties in one go.
    while (!gWaitingBundles.empty() &&
           (limit <= 0 || gBundles.ScheduledCount() < static_cast<size_t>(limit))) {
        // A blocking load may have finished it while it waited.
        if (gWaitingBundles.front()->State() == LoadState::Init) StartBundle(gWaitingBundles.front());
        gWaitingBundles.pop_front();
    }
    gBundles.Update();
    for (const std::string& name : gBundles.UnloadUnused()) Trace("UnloadBundle: ", name);
}

/// "tiles" of "tiles.hd".
std::string_view BaseName(std::string_view name) {
    // Without a dot find gives npos, and the whole name is the base.
    return name.substr(0, name.find('.'));
}

}  // namespace

AssetRequestPtr Assets::Initialize() {
    // Calling Initialize again keeps the one component that gets the per-frame Update.
    if (!Scene::Instance().FindComponent<Assets>()) {
        SceneObject& host = SceneObject::Create("Assets");
        host.KeepAcrossScenes();
        host.AddComponent<Assets>();
    }
    platform = GetPlatformForAssetBundles(Application::Instance().platform);
    if (basePath.empty()) basePath = Application::Instance().packageAssetsPath + "/";
    if (updatePath.empty()) updatePath = Application::Instance().persistentDataPath + "/";
    // This drops the search paths too, so AddSearchPath belongs after Initialize.
    Clear();
    Trace(
        fmt::format("Initialize with: runtimeMode=True\nbasePath：{}\nupdatePath={}", basePath, updatePath));

    AssetSource::Install([](const std::string& path) {
        const AssetRequestPtr request = LoadAsset(path);
        return request ? request->asset : nullptr;
    });

    const auto request = std::make_shared<ManifestRequest>();
    request->name = ManifestAsset;
    // Added by hand, since LoadAsset would look for the manifest in the very lookups that it has
    // yet to fill.
    gAssets.Add(request);
    gAssets.Schedule(request);
    request->Load();
    return request;
}

// Requests in the caches stay as they are; only the lookups go.
void Assets::Clear() {
    gLookups = {};
}

std::string Assets::GetPlatformForAssetBundles(RuntimePlatform platform) {
    using enum RuntimePlatform;
    switch (platform) {
        // The desktop players and editors share the phone's bundles.
        case Android:
        case OSXEditor:
        case OSXPlayer:
        case WindowsEditor:
        case WindowsPlayer: return "Android";
        case IPhonePlayer: return "iOS";
        case WebGLPlayer: return "WebGL";
        default: return "";
    }
}

AssetRequestPtr Assets::LoadAsset(const std::string& path, AssetType type) {
    return RequestAsset(path, type, false);
}

AssetRequestPtr Assets::LoadAssetAsync(const std::string& path, AssetType type) {
    return RequestAsset(path, type, true);
}

SceneAssetRequestPtr Assets::LoadSceneAsync(const std::string& givenPath, bool additive) {
    if (givenPath.empty()) {
        Log::Error("invalid path");
        return nullptr;
    }
    // A scene that no bundle holds is read from the package, and only fails if it is not there either.
    const std::string path = ResolvePath(givenPath, true);
    auto request = std::make_shared<SceneAssetRequest>(
        GetAssetBundleName(path).value_or(""), additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
    request->name = path;
    if (!additive) {
        // Gives up the count that was taken below for the previous scene; UpdateAssets unloads it
        // once unused. Additive scenes are untouched.
        if (gRunningScene) gRunningScene->Release();
        gRunningScene = request;
    }
    request->Load();
    request->Retain();
    gScenes.push_back(request);
    Trace("LoadScene:", path);
    return request;
}

void Assets::UnloadScene(SceneAssetRequest& scene) {
    scene.Release();
}

void Assets::AddSearchPath(std::string path) {
    gLookups.searchPaths.push_back(std::move(path));
}

std::vector<std::string> Assets::GetAllAssetPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, bundle] : gLookups.assetToBundles) paths.push_back(path);
    // The map has no fixed order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

BundleRequestPtr Assets::LoadBundle(const std::string& name) {
    return RequestBundle(name, false);
}

BundleRequestPtr Assets::LoadBundleAsync(const std::string& name) {
    return RequestBundle(name, true);
}

void Assets::UnloadBundle(BundleRequest& request) {
    request.Release();
}

std::string Assets::GetDataPath(const std::string& name) {
    if (updatePath.empty()) return basePath;
    const std::string path = updatePath + name;
    // A hit in either place picks the update folder, so a downloaded bundle overrides the packaged
    // one of the same name.
    return Files::Exists(path) || Versions::Disk().GetFile(path) ? updatePath : basePath;
}

std::optional<std::string> Assets::GetAssetBundleName(const std::string& path) {
    const auto found = gLookups.assetToBundles.find(path);
    if (found == gLookups.assetToBundles.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> Assets::GetAllDependencies(const std::string& name) {
    const auto found = gLookups.bundleToDependencies.find(name);
    // An unlisted bundle counts as having no dependencies.
    return found == gLookups.bundleToDependencies.end() ? std::vector<std::string>() : found->second;
}

std::string Assets::RemapVariantName(const std::string& name) {
    // A variant ranks by where its bare name stands in the list. Every entry has a dot and no variant
    // has one, so all rank alike and the first entry with the same base is taken.
    for (const std::string& entry : gLookups.activeVariants) {
        // With tiles.hd listed, a request for tiles or tiles.sd becomes tiles.hd.
        if (BaseName(entry) != BaseName(name)) continue;
        Log::Warning("Ambiguous asset bundle variant chosen because there was no matching active variant: " +
                     entry);
        return entry;
    }
    return name;
}

// The manifest refers by index: an asset gives its folder as a position in dirs and its bundle as
// one in bundles. If folder 2 is Assets/UI, an asset icon.png with dir 2 is stored as
// Assets/UI/icon.png. Map entries from an earlier call are kept unless the same key comes again,
// when the later one replaces it.
void Assets::OnLoadManifest(const Manifest& manifest) {
    for (const std::string& variant : manifest.activeVariants) {
        if (variant.find('.') == std::string::npos) {
            Log::Error(fmt::format("variant {} has no dot.", variant));
        } else {
            gLookups.activeVariants.push_back(variant);
        }
    }
    for (const BundleRef& bundle : manifest.bundles) {
        gLookups.bundleToDependencies[bundle.name] = ConvertDeps(bundle.deps, manifest.bundles);
        gLookups.bundleLengths[bundle.name] = bundle.len;
    }
    for (const AssetRef& asset : manifest.assets) {
        if (!IsIndexOf(asset.dir, manifest.dirs)) {
            Log::Error(fmt::format("{} dir {} not exist.", asset.name, asset.dir));
            continue;
        }
        const std::string path = fmt::format("{}/{}", manifest.dirs[asset.dir], asset.name);
        if (IsIndexOf(asset.bundle, manifest.bundles)) {
            gLookups.assetToBundles[path] = manifest.bundles[asset.bundle].name;
        } else {
            Log::Error(fmt::format("{} bundle {} not exist.", path, asset.bundle));
        }
    }
}

std::vector<std::string> Assets::ConvertDeps(const std::vector<int>& ids,
                                             const std::vector<BundleRef>& bundleRefs) {
    std::vector<std::string> names;
    for (const int id : ids) {
        if (IsIndexOf(id, bundleRefs)) {
            names.push_back(bundleRefs[id].name);
        } else {
            Log::Error(fmt::format("dependency {} not exist.", id));
        }
    }
    return names;
}

void Assets::Update() {
    // Assets go first: unloading one releases its bundles, which UpdateBundles can then unload in
    // the same frame.
    UpdateAssets();
    UpdateBundles();
}

}  // namespace brevan
